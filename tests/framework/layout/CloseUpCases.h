/*
 * Builds one table of layout test cases and hands out the part of it that belongs to a given
 * folder. A case couples a display name with a function that creates the layer, the progress and
 * items to start from, the least number of controls to expect, and optional touches to perform.
 * Small templates write these cases, while two lookups turn a folder into the room to open and
 * into a test name. A case is used in a fixed order: set up room, progress and items, create the
 * layer, put it on top, then run its touches. Building the table itself creates no layer.
 */
#pragma once
// Every close-up and lock of the story's chapters (the tutorial room's too) and of the evening
// rooms, grouped by the scene-file folder it reads, each with the progress that shows its main
// widgets when the fresh start does not, and for a state no progress records (a lid opened, a
// blind raised) the player's touches that bring it. The layout checks take each one's controls
// and its drop targets.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/Driver.h"
#include "chapters/beach/BananaBoat20.h"
#include "chapters/beach/Bar20.h"
#include "chapters/beach/BarBell20.h"
#include "chapters/beach/BarWaiter20.h"
#include "chapters/beach/BeachChair20.h"
#include "chapters/beach/BeachChairTag20.h"
#include "chapters/beach/BeachFloorBall19.h"
#include "chapters/beach/BeachFloorScoop19.h"
#include "chapters/beach/BeachNet19.h"
#include "chapters/beach/BeachNetBinoculars19.h"
#include "chapters/beach/BeachView19.h"
#include "chapters/beach/Boat18.h"
#include "chapters/beach/BoatBox18.h"
#include "chapters/beach/BoatBoxInput18.h"
#include "chapters/beach/BoatSea18.h"
#include "chapters/beach/BoatYarn18.h"
#include "chapters/beach/CameraMan19.h"
#include "chapters/beach/CameraManBag19.h"
#include "chapters/beach/CameraManBagInput19.h"
#include "chapters/beach/CameraManHand19.h"
#include "chapters/beach/Chair17.h"
#include "chapters/beach/CoolerBox19.h"
#include "chapters/beach/CoolerBoxInput19.h"
#include "chapters/beach/CoolerBoxRed20.h"
#include "chapters/beach/CoolerBoxRedInput20.h"
#include "chapters/beach/Cottage18.h"
#include "chapters/beach/CottageKey18.h"
#include "chapters/beach/Diver20.h"
#include "chapters/beach/GuitarCase20.h"
#include "chapters/beach/GuitarCaseInput20.h"
#include "chapters/beach/Hammock17.h"
#include "chapters/beach/Hand17.h"
#include "chapters/beach/HeartBox20.h"
#include "chapters/beach/HeelFloor19.h"
#include "chapters/beach/HostTable17.h"
#include "chapters/beach/HostView17.h"
#include "chapters/beach/MenuSign17.h"
#include "chapters/beach/MenuSign18.h"
#include "chapters/beach/Parasol17.h"
#include "chapters/beach/Parasol20.h"
#include "chapters/beach/ParasolClose17.h"
#include "chapters/beach/ParasolPug20.h"
#include "chapters/beach/ParasolUkiwa17.h"
#include "chapters/beach/ParasolUkiwa20.h"
#include "chapters/beach/PitchingMachine18.h"
#include "chapters/beach/Radio20.h"
#include "chapters/beach/RadioInput20.h"
#include "chapters/beach/Safer18.h"
#include "chapters/beach/SandCastle19.h"
#include "chapters/beach/SandFloor20.h"
#include "chapters/beach/SantaBagInput17.h"
#include "chapters/beach/SantaSign17.h"
#include "chapters/beach/SantaView17.h"
#include "chapters/beach/SuitcaseDiver20.h"
#include "chapters/beach/SuitcaseDiverInput20.h"
#include "chapters/beach/SuitcaseVenue17.h"
#include "chapters/beach/SuitcaseVenueInput17.h"
#include "chapters/beach/Surfboard18.h"
#include "chapters/beach/Table17.h"
#include "chapters/beach/Table18.h"
#include "chapters/beach/TableBell18.h"
#include "chapters/beach/ToolboxSand17.h"
#include "chapters/beach/ToolboxSandInput17.h"
#include "chapters/beach/Ukiwa18.h"
#include "chapters/beach/UkiwaFloor19.h"
#include "chapters/beach/Venue17.h"
#include "chapters/beach/WaiterHand18.h"
#include "chapters/beach/WomanFoot20.h"
#include "chapters/day_town/Bicyle16.h"
#include "chapters/day_town/BicyleCage16.h"
#include "chapters/day_town/BicyleSaddle16.h"
#include "chapters/day_town/BicyleTire16.h"
#include "chapters/day_town/Bike16.h"
#include "chapters/day_town/BikeInput16.h"
#include "chapters/day_town/BikeSign16.h"
#include "chapters/day_town/Board13.h"
#include "chapters/day_town/BoardView13.h"
#include "chapters/day_town/Bottle13.h"
#include "chapters/day_town/BusBag15.h"
#include "chapters/day_town/BusStation15.h"
#include "chapters/day_town/BusStationSign15.h"
#include "chapters/day_town/BusStationSignView15.h"
#include "chapters/day_town/Camera14.h"
#include "chapters/day_town/Cardboard14.h"
#include "chapters/day_town/Chouchin16.h"
#include "chapters/day_town/CoolerBox14.h"
#include "chapters/day_town/CoolerBoxInput14.h"
#include "chapters/day_town/Counter13.h"
#include "chapters/day_town/CounterBell13.h"
#include "chapters/day_town/CounterCoffie13.h"
#include "chapters/day_town/ElephantFoot14.h"
#include "chapters/day_town/ElephantView14.h"
#include "chapters/day_town/Fence16.h"
#include "chapters/day_town/FenceBox16.h"
#include "chapters/day_town/FenceBoxInput16.h"
#include "chapters/day_town/FenceBusTire16.h"
#include "chapters/day_town/FenceView16.h"
#include "chapters/day_town/GuitarCase13.h"
#include "chapters/day_town/GuitarCaseInput13.h"
#include "chapters/day_town/Guitarist13.h"
#include "chapters/day_town/Man15.h"
#include "chapters/day_town/Manhole15.h"
#include "chapters/day_town/MapView14.h"
#include "chapters/day_town/MoleHand15.h"
#include "chapters/day_town/Monkey13.h"
#include "chapters/day_town/MusicNote13.h"
#include "chapters/day_town/Phone16.h"
#include "chapters/day_town/PugView15.h"
#include "chapters/day_town/Restaurant13.h"
#include "chapters/day_town/SilverBag15.h"
#include "chapters/day_town/SilverBagInput15.h"
#include "chapters/day_town/SuitcaseBench15.h"
#include "chapters/day_town/SuitcaseBenchInput15.h"
#include "chapters/day_town/SuitcaseYellow14.h"
#include "chapters/day_town/SuitcaseYellowInput14.h"
#include "chapters/day_town/SuitcaseYellowMan14.h"
#include "chapters/day_town/SuitcaseYellowManInput14.h"
#include "chapters/day_town/Table16.h"
#include "chapters/day_town/TableCenterBell13.h"
#include "chapters/day_town/TableLeft13.h"
#include "chapters/day_town/TablePizza13.h"
#include "chapters/day_town/TableRight13.h"
#include "chapters/day_town/TelephoneBox15.h"
#include "chapters/day_town/TelephoneBoxKey15.h"
#include "chapters/day_town/Toktok13.h"
#include "chapters/day_town/ToktokNumber13.h"
#include "chapters/day_town/Toolbox15.h"
#include "chapters/day_town/ToolboxInput15.h"
#include "chapters/day_town/Trap16.h"
#include "chapters/day_town/TrashInput14.h"
#include "chapters/day_town/TrashView14.h"
#include "chapters/day_town/WaiterCenter13.h"
#include "chapters/day_town/WomanFoot14.h"
#include "chapters/day_town/WomanMap15.h"
#include "chapters/evening_beach/Art31.h"
#include "chapters/evening_beach/ArtistFoot31.h"
#include "chapters/evening_beach/Bar32.h"
#include "chapters/evening_beach/BeachChair29.h"
#include "chapters/evening_beach/BeachChairPencil29.h"
#include "chapters/evening_beach/BenchPress29.h"
#include "chapters/evening_beach/Board29.h"
#include "chapters/evening_beach/Boat30.h"
#include "chapters/evening_beach/BoatChair30.h"
#include "chapters/evening_beach/Bucket30.h"
#include "chapters/evening_beach/CoolerBoxRed32.h"
#include "chapters/evening_beach/CoolerBoxRedInput32.h"
#include "chapters/evening_beach/Cottage30.h"
#include "chapters/evening_beach/CottageInput30.h"
#include "chapters/evening_beach/Drone31.h"
#include "chapters/evening_beach/Elephant31.h"
#include "chapters/evening_beach/ElephantNose31.h"
#include "chapters/evening_beach/FishingRodFloor32.h"
#include "chapters/evening_beach/FishingYarn30.h"
#include "chapters/evening_beach/FlagWoman31.h"
#include "chapters/evening_beach/GuitarCase32.h"
#include "chapters/evening_beach/GuitarCaseInput32.h"
#include "chapters/evening_beach/Hammok32.h"
#include "chapters/evening_beach/HammokFloor32.h"
#include "chapters/evening_beach/Pallet31.h"
#include "chapters/evening_beach/Plate29.h"
#include "chapters/evening_beach/RemoconHand30.h"
#include "chapters/evening_beach/ShallFloor31.h"
#include "chapters/evening_beach/Shark30.h"
#include "chapters/evening_beach/StarFloor29.h"
#include "chapters/evening_beach/StarFloor32.h"
#include "chapters/evening_beach/Turtle32.h"
#include "chapters/evening_beach/Venue29.h"
#include "chapters/evening_beach/WeddingBook29.h"
#include "chapters/evening_beach/WeddingHost29.h"
#include "chapters/evening_beach/WeddingMan29.h"
#include "chapters/evening_beach/WeddingView29.h"
#include "chapters/evening_beach/Yatch32.h"
#include "chapters/evening_hotel/Aquarium27.h"
#include "chapters/evening_hotel/Balcony27.h"
#include "chapters/evening_hotel/BalconyParasol27.h"
#include "chapters/evening_hotel/BathTab28.h"
#include "chapters/evening_hotel/BeachChair28.h"
#include "chapters/evening_hotel/Bed26.h"
#include "chapters/evening_hotel/BedDrawerLeft26.h"
#include "chapters/evening_hotel/BedDrawerLeftInputTop26.h"
#include "chapters/evening_hotel/BedDrawerLeftView26.h"
#include "chapters/evening_hotel/BedDrawerRight26.h"
#include "chapters/evening_hotel/BedDrawerRightInputCenter26.h"
#include "chapters/evening_hotel/BedDrawerRightView26.h"
#include "chapters/evening_hotel/Blind26.h"
#include "chapters/evening_hotel/Diver28.h"
#include "chapters/evening_hotel/Door25.h"
#include "chapters/evening_hotel/Door26.h"
#include "chapters/evening_hotel/Door27.h"
#include "chapters/evening_hotel/Door28.h"
#include "chapters/evening_hotel/Fireplace27.h"
#include "chapters/evening_hotel/FireplaceView27.h"
#include "chapters/evening_hotel/FishingRodFloor26.h"
#include "chapters/evening_hotel/Lamp26.h"
#include "chapters/evening_hotel/MassageBack26.h"
#include "chapters/evening_hotel/MassageBed26.h"
#include "chapters/evening_hotel/Parasol28.h"
#include "chapters/evening_hotel/Pillow26.h"
#include "chapters/evening_hotel/Printer25.h"
#include "chapters/evening_hotel/Table25.h"
#include "chapters/evening_hotel/TvBoard25.h"
#include "chapters/evening_hotel/TvBoardCenter25.h"
#include "chapters/evening_hotel/TvBoardLeft25.h"
#include "chapters/evening_hotel/TvBoardLeftInput25.h"
#include "chapters/evening_hotel/TvBoardRight25.h"
#include "chapters/evening_hotel/TvBoardRightInput25.h"
#include "chapters/evening_hotel/Washbasin28.h"
#include "chapters/evening_hotel/WashbasinLeft28.h"
#include "chapters/evening_hotel/WashbasinRight28.h"
#include "chapters/evening_hotel/WashbasinStar28.h"
#include "chapters/evening_town/Bike21.h"
#include "chapters/evening_town/BikeSign21.h"
#include "chapters/evening_town/BlueBox24.h"
#include "chapters/evening_town/BlueBoxMeter24.h"
#include "chapters/evening_town/BusBag23.h"
#include "chapters/evening_town/BusStation23.h"
#include "chapters/evening_town/Counter21.h"
#include "chapters/evening_town/CounterJuice21.h"
#include "chapters/evening_town/Effector24.h"
#include "chapters/evening_town/FenceBottom24.h"
#include "chapters/evening_town/FenceCenter24.h"
#include "chapters/evening_town/FenceView24.h"
#include "chapters/evening_town/GuitarChair24.h"
#include "chapters/evening_town/Guitarist24.h"
#include "chapters/evening_town/IceCase22.h"
#include "chapters/evening_town/IceCone22.h"
#include "chapters/evening_town/IceShop22.h"
#include "chapters/evening_town/Manhole23.h"
#include "chapters/evening_town/Map22.h"
#include "chapters/evening_town/Monkey21.h"
#include "chapters/evening_town/Mop24.h"
#include "chapters/evening_town/MusicNote24.h"
#include "chapters/evening_town/OverThere21.h"
#include "chapters/evening_town/ParasolClose24.h"
#include "chapters/evening_town/ParasolOpen24.h"
#include "chapters/evening_town/ParasolView24.h"
#include "chapters/evening_town/PugChair23.h"
#include "chapters/evening_town/Restaurant21.h"
#include "chapters/evening_town/SoftCream22.h"
#include "chapters/evening_town/SuitcaseMap22.h"
#include "chapters/evening_town/SuitcaseMapInput22.h"
#include "chapters/evening_town/SuitcaseYellow21.h"
#include "chapters/evening_town/SuitcaseYellowInput21.h"
#include "chapters/evening_town/TableCenter21.h"
#include "chapters/evening_town/TableCenterPasta21.h"
#include "chapters/evening_town/TableLeft21.h"
#include "chapters/evening_town/TableLeftDish21.h"
#include "chapters/evening_town/TableOver21.h"
#include "chapters/evening_town/TableOverDish21.h"
#include "chapters/evening_town/TableRight21.h"
#include "chapters/evening_town/TableRightBell21.h"
#include "chapters/evening_town/TelephoneBox23.h"
#include "chapters/evening_town/TelephoneBoxKey23.h"
#include "chapters/evening_town/TelephoneCall23.h"
#include "chapters/evening_town/TelephoneFloor23.h"
#include "chapters/evening_town/ToktokKey21.h"
#include "chapters/evening_town/Toolbox23.h"
#include "chapters/evening_town/ToolboxInput23.h"
#include "chapters/evening_town/Trash22.h"
#include "chapters/evening_town/VendingMachine23.h"
#include "chapters/evening_town/VendingMachineCoin23.h"
#include "chapters/evening_town/VendingMachinePocket23.h"
#include "chapters/evening_town/WineBottle21.h"
#include "chapters/hotel_day/Balcony10.h"
#include "chapters/hotel_day/BalconyLookdown10.h"
#include "chapters/hotel_day/BathTab12.h"
#include "chapters/hotel_day/BathTabFloor12.h"
#include "chapters/hotel_day/Bathrobe12.h"
#include "chapters/hotel_day/BeachChair9.h"
#include "chapters/hotel_day/Bed10.h"
#include "chapters/hotel_day/BedDrawerLeft10.h"
#include "chapters/hotel_day/BedDrawerLeftInputTop10.h"
#include "chapters/hotel_day/BedDrawerRight10.h"
#include "chapters/hotel_day/BedDrawerViewLeft10.h"
#include "chapters/hotel_day/BedDrawerViewRight10.h"
#include "chapters/hotel_day/BedView10.h"
#include "chapters/hotel_day/Bell9.h"
#include "chapters/hotel_day/Blind12.h"
#include "chapters/hotel_day/BlindBinoculars12.h"
#include "chapters/hotel_day/BlindLeft10.h"
#include "chapters/hotel_day/BlindLeftView10.h"
#include "chapters/hotel_day/BlindRight10.h"
#include "chapters/hotel_day/BlindRightView10.h"
#include "chapters/hotel_day/BreadDish9.h"
#include "chapters/hotel_day/Chair12.h"
#include "chapters/hotel_day/Clock10.h"
#include "chapters/hotel_day/ClockView10.h"
#include "chapters/hotel_day/Door10.h"
#include "chapters/hotel_day/Door12.h"
#include "chapters/hotel_day/Door9.h"
#include "chapters/hotel_day/Fireplace11.h"
#include "chapters/hotel_day/FireplaceView11.h"
#include "chapters/hotel_day/Leaf12.h"
#include "chapters/hotel_day/MassageBed10.h"
#include "chapters/hotel_day/Parasol12.h"
#include "chapters/hotel_day/Parasol9.h"
#include "chapters/hotel_day/Telephone11.h"
#include "chapters/hotel_day/TelephoneView11.h"
#include "chapters/hotel_day/Toaster10.h"
#include "chapters/hotel_day/Toolbox11.h"
#include "chapters/hotel_day/ToolboxInput11.h"
#include "chapters/hotel_day/ToothBrush12.h"
#include "chapters/hotel_day/TvBoard9.h"
#include "chapters/hotel_day/TvBoardBooks9.h"
#include "chapters/hotel_day/TvBoardBooksBroken9.h"
#include "chapters/hotel_day/TvBoardCenter9.h"
#include "chapters/hotel_day/TvBoardCenterInput9.h"
#include "chapters/hotel_day/TvBoardKey9.h"
#include "chapters/hotel_day/TvBoardLeft9.h"
#include "chapters/hotel_day/TvBoardRight9.h"
#include "chapters/hotel_day/TvBoardRightInput9.h"
#include "chapters/hotel_day/Washbasin12.h"
#include "chapters/hotel_day/WashbasinAirpomp12.h"
#include "chapters/hotel_day/WashbasinGlass12.h"
#include "chapters/hotel_day/WashbasinKey12.h"
#include "chapters/hotel_day/WashbasinLeft12.h"
#include "chapters/hotel_day/WashbasinRight12.h"
#include "chapters/hotel_night/Aquarium7.h"
#include "chapters/hotel_night/Balcony6.h"
#include "chapters/hotel_night/BalconyParasol6.h"
#include "chapters/hotel_night/BathTab8.h"
#include "chapters/hotel_night/Bed6.h"
#include "chapters/hotel_night/BedDrawerLamp6.h"
#include "chapters/hotel_night/BedDrawerRight6.h"
#include "chapters/hotel_night/BedDrawerViewLeft6.h"
#include "chapters/hotel_night/Door6.h"
#include "chapters/hotel_night/Door7.h"
#include "chapters/hotel_night/DrawerClock6.h"
#include "chapters/hotel_night/Faucet8.h"
#include "chapters/hotel_night/Fireplace7.h"
#include "chapters/hotel_night/FireplaceView7.h"
#include "chapters/hotel_night/GameButton6.h"
#include "chapters/hotel_night/GameMachine6.h"
#include "chapters/hotel_night/LampNumber6.h"
#include "chapters/hotel_night/Pug7.h"
#include "chapters/hotel_night/SuitcaseMan7.h"
#include "chapters/hotel_night/SuitcaseManInput7.h"
#include "chapters/hotel_night/TvBoard5.h"
#include "chapters/hotel_night/TvBoardLeft5.h"
#include "chapters/hotel_night/TvBoardLeftInput5.h"
#include "chapters/hotel_night/Washbasin8.h"
#include "chapters/hotel_night/WashbasinLeft8.h"
#include "chapters/night_town/Amp4.h"
#include "chapters/night_town/Balloons2.h"
#include "chapters/night_town/Bell2.h"
#include "chapters/night_town/BottleLabel1.h"
#include "chapters/night_town/Bus3.h"
#include "chapters/night_town/CardboardMan4.h"
#include "chapters/night_town/Cleaner2.h"
#include "chapters/night_town/ContainerShip4.h"
#include "chapters/night_town/Counter1.h"
#include "chapters/night_town/Counter2.h"
#include "chapters/night_town/CounterBell1.h"
#include "chapters/night_town/CounterChair1.h"
#include "chapters/night_town/CounterJuiceInput.h"
#include "chapters/night_town/Cow3.h"
#include "chapters/night_town/ElephantNose1.h"
#include "chapters/night_town/ElephantNose2.h"
#include "chapters/night_town/ElephantView1.h"
#include "chapters/night_town/FenceBottom4.h"
#include "chapters/night_town/FenceCenter4.h"
#include "chapters/night_town/FenceView4.h"
#include "chapters/night_town/GarbageBag2.h"
#include "chapters/night_town/GuitarCaseInput2.h"
#include "chapters/night_town/GuitarCaseOpen.h"
#include "chapters/night_town/GuitarMan2.h"
#include "chapters/night_town/Guitarist4.h"
#include "chapters/night_town/GuitaristChair4.h"
#include "chapters/night_town/Hotel2.h"
#include "chapters/night_town/HotelEntrance2.h"
#include "chapters/night_town/Ketchap2.h"
#include "chapters/night_town/Magician1.h"
#include "chapters/night_town/Man2.h"
#include "chapters/night_town/Manhole3.h"
#include "chapters/night_town/MapView1.h"
#include "chapters/night_town/OverThere2.h"
#include "chapters/night_town/Paper2.h"
#include "chapters/night_town/Piano2.h"
#include "chapters/night_town/PianoInput2.h"
#include "chapters/night_town/PianoView2.h"
#include "chapters/night_town/Pug2.h"
#include "chapters/night_town/PugNumber2.h"
#include "chapters/night_town/Rope2.h"
#include "chapters/night_town/Safer4.h"
#include "chapters/night_town/SuitcasePink2.h"
#include "chapters/night_town/SuitcaseWoman2.h"
#include "chapters/night_town/SuitcaseYellowInput1.h"
#include "chapters/night_town/Table4.h"
#include "chapters/night_town/TableCenterBell1.h"
#include "chapters/night_town/TableLeft1.h"
#include "chapters/night_town/TableOverThere1.h"
#include "chapters/night_town/TableOverThereBell1.h"
#include "chapters/night_town/TableRight1.h"
#include "chapters/night_town/TableRightInput1.h"
#include "chapters/night_town/TableView1.h"
#include "chapters/night_town/TelephoneBox3.h"
#include "chapters/night_town/TelephoneBoxFloor3.h"
#include "chapters/night_town/TelephoneBoxKey3.h"
#include "chapters/night_town/Trash2.h"
#include "chapters/night_town/TrashInput2.h"
#include "chapters/night_town/TrashView2.h"
#include "chapters/night_town/Tuktuk1.h"
#include "chapters/night_town/TuktukInput1.h"
#include "chapters/night_town/TutorialBox.h"
#include "chapters/night_town/TutorialCorn.h"
#include "chapters/night_town/TutorialInput.h"
#include "chapters/night_town/VeldriaFlag4.h"
#include "chapters/night_town/Waiter1.h"
#include "chapters/night_town/WaiterCork1.h"
#include "chapters/night_town/Watch3.h"
#include "chapters/night_town/WhiteBoxInput4.h"
#include "chapters/night_town/Window3.h"
#include "chapters/night_town/WomanHeel2.h"
#include "chapters/night_town/WoodBag3.h"
#include "chapters/night_town/WoodBagInput3.h"
#include "framework/ObjectLayer.h"
#include "framework/play/PlayFixture.h"

namespace layouttest {

// The room a close-up is pushed over.
enum class Room { NIGHT_TOWN, TUTORIAL, HOTEL_NIGHT, HOTEL_DAY, DAY_TOWN, BEACH, EVENING_TOWN };

// The folders of res/ObjectLayers the close-ups read.
enum class Folder {
    // The position of a value matters here, because folderName uses it as an index. TUTORIAL sits
    // between VIEW4 and VIEW5, so the first four values are one less than their number (VIEW1 is
    // 0, VIEW4 is 3), TUTORIAL is 4, and from VIEW5 on the value equals the number in the name.
    // Moving TUTORIAL would shift the names of the values around it without any compile error.
    VIEW1, VIEW2, VIEW3, VIEW4, TUTORIAL, VIEW5, VIEW6, VIEW7, VIEW8, VIEW9, VIEW10, VIEW11, VIEW12,
    // This stretch is split by roomOf in blocks of four: 13 to 16, 17 to 20 and 21 to 24. The last
    // of these blocks shares its room with everything that follows it in the enum.
    VIEW13, VIEW14, VIEW15, VIEW16, VIEW17, VIEW18, VIEW19, VIEW20, VIEW21, VIEW22, VIEW23, VIEW24,
    // A further folder is best appended here, since that leaves the existing values alone. It then
    // also needs an entry in FOLDERS, a string at the same position in folderName, a label in
    // roomOf unless the night town is its room, and its cases in closeUpCases. The compiler
    // reports none of these when they are forgotten.
    VIEW25, VIEW26, VIEW27, VIEW28, VIEW29, VIEW30, VIEW31, VIEW32
};
// An enum cannot be iterated, so this array spells out its values for code that has to run over
// them, such as a parameterised test. A folder left out here is passed over by such a loop even if
// closeUpCases holds cases for it. The order only decides the order of the run, as the lookups
// below work from the value and not from the position in this array. No value may stand twice,
// because GoogleTest wants distinct parameter names.
inline constexpr Folder FOLDERS[] = {Folder::VIEW1,  Folder::VIEW2,  Folder::VIEW3,  Folder::VIEW4,  Folder::TUTORIAL,
                                     Folder::VIEW5,  Folder::VIEW6,  Folder::VIEW7,  Folder::VIEW8,  Folder::VIEW9,
                                     Folder::VIEW10, Folder::VIEW11, Folder::VIEW12, Folder::VIEW13, Folder::VIEW14,
                                     Folder::VIEW15, Folder::VIEW16, Folder::VIEW17, Folder::VIEW18, Folder::VIEW19,
                                     Folder::VIEW20, Folder::VIEW21, Folder::VIEW22, Folder::VIEW23, Folder::VIEW24,
                                     Folder::VIEW25, Folder::VIEW26, Folder::VIEW27, Folder::VIEW28, Folder::VIEW29,
                                     Folder::VIEW30, Folder::VIEW31, Folder::VIEW32};

// Has the signature GoogleTest expects of a name generator for a suite parameterised by Folder, so
// that a failing run shows View13 rather than a bare index. GoogleTest accepts only letters,
// digits and underscores in such names, which is why the strings have no spaces. Case names such
// as "Trash2 unlocked" would not be allowed here; they are meant for messages inside a test.
inline std::string folderName(const testing::TestParamInfo<Folder>& info) {
    // Entry n belongs to the Folder whose value is n. The rows hold six strings, so row two starts
    // at index 6 with "View6" and row three at index 12 with "View12"; VIEW13 has the value 13 and
    // finds "View13" as the second string of that row. "Tutorial" has to stay at index 4 to match
    // the enum. Being static and constant, the array is set up once and not per call.
    static const char* const NAMES[] = {"View1",  "View2",  "View3",  "View4",  "Tutorial", "View5",
                                        "View6",  "View7",  "View8",  "View9",  "View10",   "View11",
                                        "View12", "View13", "View14", "View15", "View16", "View17",
                                        "View18", "View19", "View20", "View21", "View22", "View23",
                                        "View24", "View25", "View26", "View27", "View28", "View29",
                                        "View30", "View31", "View32"};
    // The cast is needed because an enum class does not turn into an index by itself. There is no
    // bounds check, so the array must have at least as many strings as the enum has values: the
    // last one, VIEW32, has the value 32 and reads the thirty-third string. The pointer is copied
    // into the returned std::string.
    return NAMES[static_cast<int>(info.param)];
}

// A plain aggregate that the templates below fill by position, so the order of its fields is part
// of their contract: a field inserted in the middle would shift the values they pass. New fields
// belong at the end with a default, as the ones after create have. It is copied when closeUpCases
// picks its cases, therefore its contents must be copyable, including what the two functions
// capture.
struct CloseUpCase {
    // Only the pointer is kept, so the text has to outlive the case; the table passes string
    // literals, which last for the whole program. The name is written separately from the class in
    // the template argument and nothing ties the two together. By habit of the table it is the
    // class name, followed by a few words on the state when the case is not the plain one, as in
    // "Hotel2 cleaner gone".
    const char* name;
    // Serves twice: closeUpCases selects by it, and roomOf derives from it the room the close-up
    // is opened over. A wrong folder therefore puts the case into another group and possibly over
    // another room, whose starting progress then differs too.
    Folder folder;
    // A function instead of a finished layer, so that the room, its progress and the items can be
    // set up before the layer exists. It also lets closeUpCases build hundreds of cases while the
    // caller creates just the layers it needs, and a second call runs T::create() again. The
    // pointer type is the common base, which lets layers of different classes stand in one vector.
    std::function<ObjectLayer*()> create;
    // On top of the room's own start (the tutorial room's: after it).
    playtest::Progress progress = {};
    // Items picked up before, not used unless the progress says so.
    std::vector<int> got = {};
    // Controls of the close-up itself the state shows at least.
    int controls = 1;
    // The player's own touches once it is on top, for a state no progress records (a lid opened,
    // a blind raised).
    std::function<void(ObjectLayer*)> prepare = {};
};

// The usual way to write a case; T needs a static create() without arguments whose result converts
// to ObjectLayer*. The optional arguments go by position, so an unused one is written as {} to
// reach a later one: BalconyLookdown10 passes {}, {}, 5 to ask for five controls from a fresh
// start. Progress itself takes two lists, the first for used items and the second for further
// records. Thus {{1051, 1052}, {2134, 2106}} marks two items as used and adds two records.
template <typename T>
CloseUpCase closeUp(const char* name, Folder folder, playtest::Progress progress = {}, std::vector<int> got = {},
                    int controls = 1) {
    // The lambda captures nothing, as T is fixed by the template argument, and its T* becomes an
    // ObjectLayer* when std::function calls it. Progress and items arrive by value and are moved
    // on, which spares a second copy. The seventh field is left out, so prepare keeps its default,
    // an empty function. Calling an empty std::function throws std::bad_function_call, so code
    // that runs cases must test prepare first.
    return {name, folder, [] { return T::create(); }, std::move(progress), std::move(got), controls};
}

// A close-up of the day town's restaurant with its waiter placed first (he is kept in memory only).
template <typename T>
CloseUpCase withWaiter(const char* name, const char* place, playtest::Progress progress = {}, std::vector<int> got = {},
                       int controls = 1) {
    // The folder is fixed, since the waiter's place is a matter of this one restaurant and T has
    // to be one of its close-ups. The parameter that closeUp uses for the folder is taken by the
    // place instead, and the remaining ones keep their meaning and order: Counter13 passes
    // "Counter", then progress, no items, and 2 controls.
    return {name, Folder::VIEW13,
            [place]() -> ObjectLayer* {
                // Set when the case is created and not when the table is built. The table is built
                // in one go, so setting it there would leave the place of the last case for all of
                // them. Here the case TableCenterBell13 gets "Counter" and CounterBell13 after it
                // gets "Center" again. The variable is static and nothing in this header puts it
                // back, so a case that depends on the place has to use withWaiter and not closeUp.
                Restaurant13::WaiterPosition = place;
                // Must come after the assignment, so that a layer which looks at the waiter's
                // place while it is being created finds the one this case asked for. The lambda
                // holds place as a bare pointer, which is fine for the string literals in the
                // table but would dangle for a temporary string, since the lambda runs long after
                // withWaiter has returned.
                return T::create();
            },
            std::move(progress), std::move(got), controls};
}

// A close-up brought into its state by touches (see CloseUpCase::prepare).
template <typename T>
CloseUpCase played(const char* name, Folder folder, std::function<void(ObjectLayer*)> prepare,
                   playtest::Progress progress = {}, std::vector<int> got = {}, int controls = 1) {
    // The touches come right after the folder in the parameter list because they are required
    // here, while in the struct they are the last field; this line puts them back in place. The
    // number of controls describes the state after the touches. For example "Blind12 raised"
    // starts without progress, holds item 1058 unused, and relies on the drag alone to differ from
    // the plain Blind12 case.
    return {name, folder, [] { return T::create(); }, std::move(progress), std::move(got), controls, std::move(prepare)};
}

// Taps on paths below the close-up's front view, a second apart.
inline std::function<void(ObjectLayer*)> tapping(std::vector<std::string> paths) {
    // The paths are captured by copy because the function returned here runs much later, when the
    // vector given to tapping is gone. The layer arrives as an argument for the same reason: it
    // does not exist yet when the table is written.
    return [paths](ObjectLayer* layer) {
        // The order of the list is the order of the taps, and a path may appear more than once.
        // ClockView10 uses this with {"touch", "touch"}: two taps on the same control, with the
        // clock moved on after each. An empty list does nothing and leaves the close-up as it was
        // created.
        for (const std::string& path : paths) {
            // The full path is worked out anew for each tap from the view that is first at that
            // moment, so a tap that changes the views does not leave the next one with an outdated
            // prefix. The paths in the table are therefore relative: "touch" means the child of
            // that name below the front view. If the layer has no views, at(0) throws instead of
            // reading past the end. The result is kept in a variable so that its message can be
            // reported.
            const engine::Driver::Result tapped =
                engine::Driver().tap(engine::Driver::pathOf(layer->views.at(0)) + "/" + path);
            // An EXPECT and not an ASSERT: a tap that fails is recorded with the driver's message,
            // and the loop goes on with the remaining paths. A later failure in the same case may
            // thus be a consequence of the first one, so the earliest message is the one to read
            // first.
            EXPECT_TRUE(tapped) << tapped.message;
            // Gives the effect of a tap time to finish before the next tap looks for its control.
            // It runs after the last tap as well, so the layer is handed back to the caller in its
            // settled state and not in the middle of a change.
            engine::Driver().advance(1.0);
        }
    };
}

// The blind at the path below the close-up's front view dragged up past the distance where it
// rises by itself.
inline std::function<void(ObjectLayer*)> raising(std::string path) {
    // The path is kept by copy for the later run, as in tapping. The lambda has no return value on
    // purpose, because the ASSERT inside it works only in a function that returns void.
    return [path](ObjectLayer* layer) {
        // The path is put together once and used for the lookup, for the drag and in the failure
        // text, so all three speak of the same node. As with tapping, it starts from the first
        // view of the layer, and at(0) throws if there is none.
        const std::string blind = engine::Driver::pathOf(layer->views.at(0)) + "/" + path;
        // The node is needed only for its position: the drag below takes a path as its start but a
        // point in world coordinates as its end, and that point is counted from the centre of the
        // blind.
        const engine::Node* node = engine::Driver::find(blind);
        // Has to stop here, as the next step reads the position of the node and must not do so
        // through a null pointer. An ASSERT leaves only the function it stands in, so this ends
        // the lambda and not the test: the failure is recorded, but the caller carries on with a
        // blind that was not raised unless it checks for a fatal failure itself.
        ASSERT_NE(node, nullptr) << blind;
        // The end point lies straight above the centre, 260 units higher with no sideways shift: a
        // blind centred at (400, 300) would be dragged to (400, 560). Because the offset is added
        // to the position found at run time, it keeps working when the blind is placed elsewhere
        // in the scene file. If the distance at which a blind rises by itself were to grow beyond
        // 260, this number would have to grow with it.
        const engine::Driver::Result dragged =
            engine::Driver().drag(blind, engine::Driver::worldCentre(node) + engine::Vec2(0, 260), 20);
        // A drag that did not work is reported with the driver's own text and does not end the
        // run, so the checks that follow still take place and may fail as well, since the blind is
        // then still down.
        EXPECT_TRUE(dragged) << dragged.message;
        // After the release the blind covers the rest of its way alone, and this wait lets it
        // arrive before anything is measured. Checks made too early would find controls and drop
        // targets behind a blind that is still moving. It is half a second longer than the pause
        // after a tap.
        engine::Driver().advance(1.5);
    };
}

// A close-up that only shows a picture: nothing of its own takes a tap, the bars stay in reach.
template <typename T>
CloseUpCase picture(const char* name, Folder folder) {
    // The zero is what sets this apart from closeUp, whose default asks for at least one control
    // and would not suit a close-up that offers none. There is no room for progress or items here.
    // A picture that needs a certain state is therefore written with closeUp and an explicit 0, as
    // "SantaSign17 toolbox dug" and "Board29 flower given" are.
    return closeUp<T>(name, folder, {}, {}, 0);
}

// Picks the room from the folder alone, so the cases of one folder share one room and a test can
// open it from its parameter before it looks at any case. The choice also settles the starting
// point, because the progress of a case is added to the start of this room.
inline Room roomOf(Folder folder) {
    // Labels without a statement between them share the next return. Because there is a default,
    // the compiler does not warn about a Folder value that has no label of its own.
    switch (folder) {
        // Needs its own label although its classes come from the same source directory as those of
        // the night town; without it the default would open the town instead. The tutorial room
        // also differs in its timing: a case's progress is applied after the room's start and not
        // along with it.
        case Folder::TUTORIAL: return Room::TUTORIAL;
        // The first of the hotel's two sets of folders. The same kinds of places come back under
        // other numbers in the day, for instance BathTab8 here and BathTab12 there, so it is the
        // number that decides the room and not the name of the place.
        case Folder::VIEW5:
        case Folder::VIEW6:
        case Folder::VIEW7:
        // Covers the values 5 to 8. A case such as BedDrawerLamp6, read from VIEW6, enters at the
        // second of these labels and falls through to this return.
        case Folder::VIEW8: return Room::HOTEL_NIGHT;
        // The table lists the cases of VIEW10 and VIEW11 before those of VIEW9, which has no
        // influence here, since the lookup goes by the value of the folder.
        case Folder::VIEW9:
        case Folder::VIEW10:
        case Folder::VIEW11:
        // Covers the values 9 to 12. Since a case's progress is added to this room's start, "Door9
        // waiter called" with {{1050}, {2101, 2102}} states only what goes beyond that start.
        case Folder::VIEW12: return Room::HOTEL_DAY;
        // The cases made by withWaiter belong to this folder, so they are opened over the same
        // room as the ones written with closeUp. The waiter's place is not part of the room's
        // choice; it is set separately when the layer is created.
        case Folder::VIEW13:
        case Folder::VIEW14:
        case Folder::VIEW15:
        // Covers the values 13 to 16. The table jumps between these four folders, for example from
        // VIEW13 to VIEW16 and then back to VIEW15, and still gets one and the same room for them.
        case Folder::VIEW16: return Room::DAY_TOWN;
        // The number tells the beach by day from the one in the evening: Boat18 and Boat30 are
        // different classes, and only the first ends up in this group.
        case Folder::VIEW17:
        case Folder::VIEW18:
        case Folder::VIEW19:
        // Covers the values 17 to 20, the last group with a room that no other chapter shares.
        case Folder::VIEW20: return Room::BEACH;
        // From here the labels run on without a return to the end of the list, so twelve folders,
        // 21 to 32, end at the same return. A return placed after VIEW24 would leave the others
        // needing one of their own.
        case Folder::VIEW21:
        case Folder::VIEW22:
        case Folder::VIEW23:
        case Folder::VIEW24:
        // The evening hotel's and beach's close-ups are checked over the evening town's room.
        case Folder::VIEW25:
        // For the folders of other chapters in this run, the evening town's start is what a case
        // builds on, so whatever they need beyond it must be written in the case. This is why
        // every VIEW25 case in the table names 2230 in the second list of its progress, as Door25
        // does with {{}, {2230}}.
        case Folder::VIEW26:
        case Folder::VIEW27:
        case Folder::VIEW28:
        case Folder::VIEW29:
        case Folder::VIEW30:
        case Folder::VIEW31:
        // Giving the evening hotel or beach a room of its own would take a new Room value and a
        // return further up. The progress of the cases concerned would then have to be gone
        // through again, because it would be added to a different start.
        case Folder::VIEW32: return Room::EVENING_TOWN;
        // Meant for VIEW1 to VIEW4, which have no labels of their own. It also catches any folder
        // added to the enum without a label here: such a folder compiles without complaint and has
        // its close-ups opened over the night town. The default further ensures that the function
        // returns a value on every path.
        default: return Room::NIGHT_TOWN;
    }
}

// Returns the cases of one folder in the order in which the table lists them, each a copy of its
// own. TUTORIAL, for instance, gives four: TutorialBox, its unlocked state, TutorialCorn and
// TutorialInput. A folder without cases would give an empty vector and no error, so a test that
// only loops over the result would pass without having checked anything.
inline std::vector<CloseUpCase> closeUpCases(Folder folder) {
    using F = Folder;
    // One class may appear several times, once for each state whose widgets differ: Trash2 stands
    // alone and again with record 2020 as unlocked. An item in hand and an item used are told
    // apart by the list it is in: ClockView10 with the compartment open has 1051 and 1052 only
    // among the items got, while "batteries in" names them among the used ones as well. Cases of a
    // folder need not stand together, as those of VIEW24 show, which come in two separate runs.
    const std::vector<CloseUpCase> all = {
        closeUp<MapView1>("MapView1", F::VIEW1),
        closeUp<MapView1>("MapView1 unlocked", F::VIEW1, {{}, {2016}}),
        closeUp<ElephantView1>("ElephantView1", F::VIEW1),
        closeUp<ElephantNose1>("ElephantNose1", F::VIEW1),
        closeUp<TableView1>("TableView1", F::VIEW1),
        closeUp<TableView1>("TableView1 counter solved", F::VIEW1, {{}, {2040}}),
        closeUp<TableCenterBell1>("TableCenterBell1", F::VIEW1),
        closeUp<TableOverThereBell1>("TableOverThereBell1", F::VIEW1),
        closeUp<CounterBell1>("CounterBell1", F::VIEW1),
        closeUp<TableOverThere1>("TableOverThere1", F::VIEW1),
        closeUp<TableOverThere1>("TableOverThere1 toast played", F::VIEW1, {{1018}, {2090}}),
        closeUp<Waiter1>("Waiter1", F::VIEW1),
        closeUp<WaiterCork1>("WaiterCork1", F::VIEW1),
        picture<BottleLabel1>("BottleLabel1", F::VIEW1),
        closeUp<Counter1>("Counter1", F::VIEW1),
        closeUp<Counter1>("Counter1 woman moved", F::VIEW1, {{}, {2019}}),
        closeUp<CounterChair1>("CounterChair1", F::VIEW1),
        closeUp<TableLeft1>("TableLeft1", F::VIEW1),
        closeUp<TableLeft1>("TableLeft1 solved", F::VIEW1, {{}, {2089}}),
        closeUp<TableRight1>("TableRight1", F::VIEW1),
        closeUp<Magician1>("Magician1", F::VIEW1),
        closeUp<Tuktuk1>("Tuktuk1", F::VIEW1),
        closeUp<CounterJuiceInput>("CounterJuiceInput", F::VIEW1),
        closeUp<SuitcaseYellowInput1>("SuitcaseYellowInput1", F::VIEW1),
        closeUp<TableRightInput1>("TableRightInput1", F::VIEW1),
        closeUp<TuktukInput1>("TuktukInput1", F::VIEW1),
        closeUp<Counter2>("Counter2", F::VIEW2),
        picture<Paper2>("Paper2", F::VIEW2),
        closeUp<SuitcasePink2>("SuitcasePink2", F::VIEW2),
        closeUp<Bell2>("Bell2", F::VIEW2),
        closeUp<TrashView2>("TrashView2", F::VIEW2),
        closeUp<TrashView2>("TrashView2 cut open", F::VIEW2, {{1006, 1009}, {2132}}),
        closeUp<Trash2>("Trash2", F::VIEW2),
        closeUp<Trash2>("Trash2 unlocked", F::VIEW2, {{}, {2020}}),
        closeUp<GarbageBag2>("GarbageBag2", F::VIEW2),
        closeUp<PianoView2>("PianoView2", F::VIEW2),
        closeUp<PianoView2>("PianoView2 unlocked", F::VIEW2, {{}, {2024}}),
        closeUp<Piano2>("Piano2", F::VIEW2),
        closeUp<Pug2>("Pug2", F::VIEW2),
        closeUp<PugNumber2>("PugNumber2", F::VIEW2),
        closeUp<WomanHeel2>("WomanHeel2", F::VIEW2),
        closeUp<Man2>("Man2", F::VIEW2),
        closeUp<OverThere2>("OverThere2", F::VIEW2),
        closeUp<OverThere2>("OverThere2 girl gone", F::VIEW2, {{}, {2097}}),
        closeUp<Ketchap2>("Ketchap2", F::VIEW2),
        closeUp<Balloons2>("Balloons2", F::VIEW2),
        closeUp<ElephantNose2>("ElephantNose2", F::VIEW2),
        closeUp<GuitarMan2>("GuitarMan2", F::VIEW2),
        closeUp<GuitarMan2>("GuitarMan2 case locked", F::VIEW2, {{}, {2022}}),
        closeUp<HotelEntrance2>("HotelEntrance2", F::VIEW2),
        closeUp<Hotel2>("Hotel2", F::VIEW2),
        closeUp<Hotel2>("Hotel2 cleaner gone", F::VIEW2, {{}, {2091}}, {1024}),
        closeUp<Cleaner2>("Cleaner2", F::VIEW2),
        closeUp<SuitcaseWoman2>("SuitcaseWoman2", F::VIEW2),
        closeUp<Rope2>("Rope2", F::VIEW2),
        closeUp<Rope2>("Rope2 bond got", F::VIEW2, {}, {1017}),
        closeUp<GuitarCaseInput2>("GuitarCaseInput2", F::VIEW2),
        closeUp<PianoInput2>("PianoInput2", F::VIEW2),
        closeUp<TrashInput2>("TrashInput2", F::VIEW2),
        closeUp<TelephoneBox3>("TelephoneBox3", F::VIEW3),
        closeUp<Cow3>("Cow3", F::VIEW3),
        closeUp<Manhole3>("Manhole3", F::VIEW3),
        closeUp<Manhole3>("Manhole3 rabbit out", F::VIEW3, {{}, {2099}}, {1004}),
        closeUp<Bus3>("Bus3", F::VIEW3),
        picture<Watch3>("Watch3", F::VIEW3),
        closeUp<TelephoneBoxKey3>("TelephoneBoxKey3", F::VIEW3),
        closeUp<TelephoneBoxFloor3>("TelephoneBoxFloor3", F::VIEW3),
        closeUp<WoodBag3>("WoodBag3", F::VIEW3),
        closeUp<WoodBag3>("WoodBag3 unlocked", F::VIEW3, {{}, {2026}}),
        picture<Window3>("Window3", F::VIEW3),
        closeUp<WoodBagInput3>("WoodBagInput3", F::VIEW3),
        closeUp<Table4>("Table4", F::VIEW4),
        closeUp<Guitarist4>("Guitarist4", F::VIEW4),
        closeUp<Guitarist4>("Guitarist4 game solved", F::VIEW4, {{}, {2005}}),
        closeUp<GuitarCaseOpen>("GuitarCaseOpen", F::VIEW4),
        closeUp<GuitaristChair4>("GuitaristChair4", F::VIEW4),
        closeUp<Amp4>("Amp4", F::VIEW4),
        closeUp<FenceView4>("FenceView4", F::VIEW4),
        closeUp<FenceCenter4>("FenceCenter4", F::VIEW4),
        closeUp<FenceBottom4>("FenceBottom4", F::VIEW4),
        closeUp<Safer4>("Safer4", F::VIEW4),
        closeUp<ContainerShip4>("ContainerShip4", F::VIEW4),
        picture<VeldriaFlag4>("VeldriaFlag4", F::VIEW4),
        picture<CardboardMan4>("CardboardMan4", F::VIEW4),
        closeUp<WhiteBoxInput4>("WhiteBoxInput4", F::VIEW4),
        closeUp<TutorialBox>("TutorialBox", F::TUTORIAL),
        closeUp<TutorialBox>("TutorialBox unlocked", F::TUTORIAL, {{}, {2197}}),
        closeUp<TutorialCorn>("TutorialCorn", F::TUTORIAL),
        closeUp<TutorialInput>("TutorialInput", F::TUTORIAL),
        closeUp<TvBoard5>("TvBoard5", F::VIEW5),
        closeUp<TvBoardLeft5>("TvBoardLeft5", F::VIEW5),
        closeUp<TvBoardLeft5>("TvBoardLeft5 unlocked", F::VIEW5, {{}, {2030}}),
        closeUp<TvBoardLeftInput5>("TvBoardLeftInput5", F::VIEW5),
        closeUp<Balcony6>("Balcony6", F::VIEW6),
        picture<BalconyParasol6>("BalconyParasol6", F::VIEW6),
        closeUp<Bed6>("Bed6", F::VIEW6),
        closeUp<BedDrawerLamp6>("BedDrawerLamp6", F::VIEW6),
        closeUp<BedDrawerRight6>("BedDrawerRight6", F::VIEW6),
        closeUp<BedDrawerViewLeft6>("BedDrawerViewLeft6", F::VIEW6),
        closeUp<Door6>("Door6", F::VIEW6),
        closeUp<DrawerClock6>("DrawerClock6", F::VIEW6),
        picture<LampNumber6>("LampNumber6", F::VIEW6),
        closeUp<GameMachine6>("GameMachine6", F::VIEW6),
        picture<GameButton6>("GameButton6", F::VIEW6),
        closeUp<FireplaceView7>("FireplaceView7", F::VIEW7),
        closeUp<Fireplace7>("Fireplace7", F::VIEW7),
        closeUp<Fireplace7>("Fireplace7 put out", F::VIEW7, {{1038}, {}}),
        closeUp<Pug7>("Pug7", F::VIEW7),
        closeUp<Aquarium7>("Aquarium7", F::VIEW7),
        closeUp<Door7>("Door7", F::VIEW7),
        closeUp<SuitcaseMan7>("SuitcaseMan7", F::VIEW7),
        closeUp<SuitcaseMan7>("SuitcaseMan7 unlocked", F::VIEW7, {{}, {2032}}),
        closeUp<SuitcaseManInput7>("SuitcaseManInput7", F::VIEW7),
        closeUp<Washbasin8>("Washbasin8", F::VIEW8),
        closeUp<WashbasinLeft8>("WashbasinLeft8", F::VIEW8),
        closeUp<Faucet8>("Faucet8", F::VIEW8),
        closeUp<BathTab8>("BathTab8", F::VIEW8),
        closeUp<Door10>("Door10", F::VIEW10),
        closeUp<Door10>("Door10 man gone", F::VIEW10, {{}, {2105}}),
        closeUp<Balcony10>("Balcony10", F::VIEW10),
        closeUp<BalconyLookdown10>("BalconyLookdown10", F::VIEW10, {}, {}, 5),
        closeUp<ClockView10>("ClockView10", F::VIEW10),
        played<ClockView10>("ClockView10 compartment open", F::VIEW10, tapping({"touch", "touch"}), {},
                            {1051, 1052}),
        closeUp<ClockView10>("ClockView10 batteries in", F::VIEW10, {{1051, 1052}, {2134, 2106}}, {1051, 1052}),
        closeUp<Clock10>("Clock10", F::VIEW10, {{1051, 1052}, {2134, 2106}}, {1051, 1052}, 2),
        closeUp<TelephoneView11>("TelephoneView11", F::VIEW11),
        picture<Telephone11>("Telephone11", F::VIEW11),
        closeUp<FireplaceView11>("FireplaceView11", F::VIEW11, {}, {}, 2),
        closeUp<Fireplace11>("Fireplace11", F::VIEW11),
        closeUp<Toolbox11>("Toolbox11", F::VIEW11),
        closeUp<Toolbox11>("Toolbox11 unlocked", F::VIEW11, {{1056}, {2107}}, {1056}),
        closeUp<ToolboxInput11>("ToolboxInput11", F::VIEW11, {}, {}, 4),
        closeUp<BedView10>("BedView10", F::VIEW10),
        closeUp<BedView10>("BedView10 man woken", F::VIEW10, {{}, {2105}}),
        closeUp<Bed10>("Bed10", F::VIEW10),
        closeUp<MassageBed10>("MassageBed10 glasses placed", F::VIEW10, {{}, {2104}}),
        closeUp<BedDrawerViewLeft10>("BedDrawerViewLeft10", F::VIEW10),
        closeUp<BedDrawerLeft10>("BedDrawerLeft10", F::VIEW10),
        closeUp<BedDrawerLeft10>("BedDrawerLeft10 unlocked", F::VIEW10, {{1058}, {2038}}, {1058}),
        closeUp<BedDrawerLeftInputTop10>("BedDrawerLeftInputTop10", F::VIEW10),
        closeUp<BedDrawerViewRight10>("BedDrawerViewRight10", F::VIEW10),
        closeUp<BedDrawerRight10>("BedDrawerRight10", F::VIEW10),
        closeUp<Toaster10>("Toaster10", F::VIEW10),
        closeUp<BlindLeftView10>("BlindLeftView10", F::VIEW10),
        played<BlindLeftView10>("BlindLeftView10 raised", F::VIEW10, raising("blind"), {}, {1058}),
        closeUp<BlindRightView10>("BlindRightView10", F::VIEW10),
        played<BlindRightView10>("BlindRightView10 raised", F::VIEW10, raising("blind"), {}, {1058}),
        picture<BlindLeft10>("BlindLeft10", F::VIEW10),
        picture<BlindRight10>("BlindRight10", F::VIEW10),
        closeUp<Door9>("Door9", F::VIEW9),
        closeUp<Door9>("Door9 waiter called", F::VIEW9, {{1050}, {2101, 2102}}),
        closeUp<BeachChair9>("BeachChair9", F::VIEW9),
        closeUp<BeachChair9>("BeachChair9 glass left", F::VIEW9, {{1050, 1048}, {2101, 2102, 2105}}),
        closeUp<Bell9>("Bell9", F::VIEW9, {{1050}, {}}),
        closeUp<BreadDish9>("BreadDish9", F::VIEW9, {{1050}, {2101, 2102}}),
        closeUp<Parasol9>("Parasol9", F::VIEW9, {{}, {2105}}),
        closeUp<TvBoard9>("TvBoard9", F::VIEW9),
        closeUp<TvBoardLeft9>("TvBoardLeft9", F::VIEW9),
        closeUp<TvBoardLeft9>("TvBoardLeft9 unlocked", F::VIEW9, {{1057}, {}}),
        closeUp<TvBoardLeft9>("TvBoardLeft9 books mended", F::VIEW9, {{1057, 1045}, {2103}}),
        closeUp<TvBoardCenter9>("TvBoardCenter9", F::VIEW9),
        closeUp<TvBoardCenter9>("TvBoardCenter9 unlocked", F::VIEW9, {{1046, 1045}, {2034}}),
        closeUp<TvBoardRight9>("TvBoardRight9", F::VIEW9),
        closeUp<TvBoardRight9>("TvBoardRight9 unlocked", F::VIEW9, {{1045}, {2036}}),
        closeUp<TvBoardKey9>("TvBoardKey9", F::VIEW9),
        closeUp<TvBoardBooksBroken9>("TvBoardBooksBroken9", F::VIEW9),
        picture<TvBoardBooks9>("TvBoardBooks9", F::VIEW9),
        closeUp<TvBoardCenterInput9>("TvBoardCenterInput9", F::VIEW9),
        closeUp<TvBoardRightInput9>("TvBoardRightInput9", F::VIEW9),
        closeUp<Washbasin12>("Washbasin12", F::VIEW12),
        closeUp<Washbasin12>("Washbasin12 glasses placed, key fallen", F::VIEW12, {{1055, 1054, 1053}, {2104, 2109}}),
        closeUp<WashbasinLeft12>("WashbasinLeft12", F::VIEW12),
        closeUp<WashbasinRight12>("WashbasinRight12", F::VIEW12),
        closeUp<WashbasinAirpomp12>("WashbasinAirpomp12", F::VIEW12),
        picture<WashbasinGlass12>("WashbasinGlass12", F::VIEW12),
        closeUp<ToothBrush12>("ToothBrush12", F::VIEW12, {{1055, 1054, 1053}, {2104}}),
        closeUp<Bathrobe12>("Bathrobe12", F::VIEW12),
        closeUp<Bathrobe12>("Bathrobe12 shaken", F::VIEW12, {{}, {2109}}),
        closeUp<WashbasinKey12>("WashbasinKey12", F::VIEW12, {{}, {2109}}),
        closeUp<Blind12>("Blind12", F::VIEW12),
        played<Blind12>("Blind12 raised", F::VIEW12, raising("blind"), {}, {1058}),
        closeUp<BlindBinoculars12>("BlindBinoculars12", F::VIEW12, {}, {1058}),
        closeUp<Leaf12>("Leaf12", F::VIEW12, {}, {1056}),
        closeUp<Door12>("Door12", F::VIEW12, {{1056}, {}}),
        closeUp<Chair12>("Chair12", F::VIEW12, {{1056}, {}}),
        closeUp<Chair12>("Chair12 with the woman", F::VIEW12, {{1056, 1060}, {2104}}, {1060}, 2),
        picture<Parasol12>("Parasol12", F::VIEW12),
        closeUp<BathTab12>("BathTab12", F::VIEW12, {}, {1059}),
        closeUp<BathTabFloor12>("BathTabFloor12", F::VIEW12, {}, {1059}),
        withWaiter<Restaurant13>("Restaurant13", "Center", {{1069}, {}}, {}, 4),
        withWaiter<TableCenterBell13>("TableCenterBell13 waiter at the counter", "Counter", {{1069, 1064}, {2114}}),
        withWaiter<CounterBell13>("CounterBell13", "Center", {{1069, 1064}, {}}),
        withWaiter<Counter13>("Counter13 waiter at the counter", "Counter", {{1069, 1064}, {2114}}, {}, 2),
        withWaiter<CounterCoffie13>("CounterCoffie13", "Counter", {{1069, 1064}, {2114}}, {1071}),
        withWaiter<WaiterCenter13>("WaiterCenter13 steak taken", "Center", {{1069}, {}}, {1070}),
        closeUp<TableLeft13>("TableLeft13", F::VIEW13, {{1069}, {}}),
        closeUp<TablePizza13>("TablePizza13", F::VIEW13, {{1069}, {}}, {1072}),
        closeUp<TablePizza13>("TablePizza13 cut", F::VIEW13, {{1069, 1072}, {}}, {1084}, 6),
        closeUp<TableRight13>("TableRight13", F::VIEW13, {{1069}, {}}),
        closeUp<Bottle13>("Bottle13", F::VIEW13, {{1069}, {}}, {1064}),
        closeUp<Guitarist13>("Guitarist13", F::VIEW13, {}, {}, 2),
        picture<MusicNote13>("MusicNote13", F::VIEW13),
        closeUp<GuitarCase13>("GuitarCase13", F::VIEW13),
        closeUp<GuitarCaseInput13>("GuitarCaseInput13", F::VIEW13, {}, {}, 4),
        closeUp<BoardView13>("BoardView13", F::VIEW13),
        closeUp<Board13>("Board13", F::VIEW13, {}, {1068}),
        closeUp<Toktok13>("Toktok13", F::VIEW13, {{1070}, {}}, {}, 2),
        picture<ToktokNumber13>("ToktokNumber13", F::VIEW13),
        closeUp<Monkey13>("Monkey13", F::VIEW13, {}, {1081}),
        withWaiter<Toktok13>("Toktok13 waiter back at the centre", "Center", {{1070}, {}}, {}, 2),
        closeUp<Bicyle16>("Bicyle16", F::VIEW16, {{1076}, {}}, {}, 3),
        closeUp<BicyleSaddle16>("BicyleSaddle16", F::VIEW16, {{1076}, {}}, {1068, 1080}),
        picture<BicyleTire16>("BicyleTire16", F::VIEW16),
        closeUp<BicyleCage16>("BicyleCage16", F::VIEW16, {}, {}, 2),
        closeUp<Bike16>("Bike16", F::VIEW16, {}, {}, 2),
        closeUp<Bike16>("Bike16 unlocked and marked", F::VIEW16, {{1078}, {2115, 2060}}, {}, 2),
        closeUp<BikeSign16>("BikeSign16", F::VIEW16, {}, {1078}),
        closeUp<BikeInput16>("BikeInput16", F::VIEW16, {}, {}, 3),
        closeUp<Trap16>("Trap16", F::VIEW16, {}, {1063}, 2),
        closeUp<Trap16>("Trap16 open", F::VIEW16, {{1063}, {}}, {1070}),
        closeUp<Table16>("Table16", F::VIEW16, {{1080}, {}}),
        picture<Chouchin16>("Chouchin16", F::VIEW16),
        picture<Phone16>("Phone16", F::VIEW16),
        closeUp<Manhole15>("Manhole15", F::VIEW15, {}, {1062}),
        closeUp<Manhole15>("Manhole15 opened", F::VIEW15, {{1062}, {}}, {}, 2),
        closeUp<MoleHand15>("MoleHand15", F::VIEW15, {{1062}, {}}, {1083}),
        closeUp<Toolbox15>("Toolbox15", F::VIEW15, {{1062}, {}}),
        closeUp<Toolbox15>("Toolbox15 unlocked", F::VIEW15, {{1062, 1076}, {2052}}, {}),
        closeUp<ToolboxInput15>("ToolboxInput15", F::VIEW15, {}, {}, 4),
        closeUp<TelephoneBox15>("TelephoneBox15", F::VIEW15),
        closeUp<TelephoneBoxKey15>("TelephoneBoxKey15", F::VIEW15, {}, {1076}),
        closeUp<Man15>("Man15", F::VIEW15, {{}, {2115}}),
        closeUp<SilverBag15>("SilverBag15", F::VIEW15, {{}, {2115}}),
        closeUp<SilverBag15>("SilverBag15 unlocked", F::VIEW15, {{}, {2115, 2054}}),
        closeUp<SilverBagInput15>("SilverBagInput15", F::VIEW15, {{}, {2115}}, {}, 6),
        closeUp<FenceView16>("FenceView16", F::VIEW16),
        closeUp<FenceView16>("FenceView16 bus gone", F::VIEW16, {{1067}, {2115}}, {}, 2),
        closeUp<FenceBusTire16>("FenceBusTire16", F::VIEW16),
        closeUp<Fence16>("Fence16", F::VIEW16, {{1067}, {2115}}),
        closeUp<FenceBox16>("FenceBox16", F::VIEW16, {{1067}, {2115}}),
        closeUp<FenceBox16>("FenceBox16 unlocked", F::VIEW16, {{1067}, {2115, 2062}}),
        closeUp<FenceBoxInput16>("FenceBoxInput16", F::VIEW16, {{1067}, {2115}}, {}, 4),
        closeUp<ElephantView14>("ElephantView14", F::VIEW14, {}, {}, 2),
        closeUp<ElephantFoot14>("ElephantFoot14", F::VIEW14, {}, {1079}),
        closeUp<ElephantFoot14>("ElephantFoot14 ketchup", F::VIEW14, {{1079}, {}}, {1077}),
        closeUp<SuitcaseYellowMan14>("SuitcaseYellowMan14", F::VIEW14),
        closeUp<SuitcaseYellowManInput14>("SuitcaseYellowManInput14", F::VIEW14, {}, {}, 4),
        closeUp<MapView14>("MapView14", F::VIEW14, {{1078}, {}}),
        closeUp<SuitcaseYellow14>("SuitcaseYellow14", F::VIEW14, {{1078}, {}}),
        closeUp<SuitcaseYellow14>("SuitcaseYellow14 unlocked", F::VIEW14, {{1078}, {2115, 2048}}),
        closeUp<SuitcaseYellowInput14>("SuitcaseYellowInput14", F::VIEW14, {{1078}, {2115}}, {}, 4),
        closeUp<Camera14>("Camera14", F::VIEW14),
        closeUp<WomanFoot14>("WomanFoot14", F::VIEW14),
        closeUp<CoolerBox14>("CoolerBox14", F::VIEW14),
        closeUp<CoolerBox14>("CoolerBox14 unlocked", F::VIEW14, {{1072, 1084}, {2044}}),
        closeUp<CoolerBoxInput14>("CoolerBoxInput14", F::VIEW14, {{1072}, {}}, {1084}, 6),
        closeUp<TrashView14>("TrashView14", F::VIEW14),
        closeUp<TrashView14>("TrashView14 opened, box cut", F::VIEW14, {{1067, 1075}, {2046}}),
        closeUp<TrashInput14>("TrashInput14", F::VIEW14),
        closeUp<Cardboard14>("Cardboard14", F::VIEW14, {}, {1075}),
        closeUp<Cardboard14>("Cardboard14 cut", F::VIEW14, {{1075}, {}}),
        closeUp<BusStation15>("BusStation15", F::VIEW15),
        closeUp<BusStation15>("BusStation15 bus gone", F::VIEW15, {{1067}, {2115}}),
        closeUp<BusBag15>("BusBag15", F::VIEW15),
        closeUp<BusStationSignView15>("BusStationSignView15", F::VIEW15),
        picture<BusStationSign15>("BusStationSign15", F::VIEW15),
        picture<WomanMap15>("WomanMap15", F::VIEW15),
        closeUp<PugView15>("PugView15", F::VIEW15),
        closeUp<SuitcaseBench15>("SuitcaseBench15", F::VIEW15),
        closeUp<SuitcaseBench15>("SuitcaseBench15 unlocked", F::VIEW15, {{1070}, {2058}}),
        closeUp<SuitcaseBenchInput15>("SuitcaseBenchInput15", F::VIEW15),
        closeUp<BeachView19>("BeachView19", F::VIEW19),
        closeUp<BeachView19>("BeachView19 rally won", F::VIEW19, {{1108}, {2120}}),
        closeUp<BeachFloorBall19>("BeachFloorBall19", F::VIEW19),
        closeUp<BeachFloorScoop19>("BeachFloorScoop19", F::VIEW19, {{1108}, {2120}}),
        closeUp<BeachNet19>("BeachNet19", F::VIEW19, {{1108}, {2120}}, {1087}),
        picture<BeachNetBinoculars19>("BeachNetBinoculars19", F::VIEW19),
        closeUp<CameraMan19>("CameraMan19", F::VIEW19, {}, {}, 4),
        closeUp<CameraManHand19>("CameraManHand19", F::VIEW19),
        closeUp<CameraManBag19>("CameraManBag19", F::VIEW19),
        closeUp<CameraManBag19>("CameraManBag19 unlocked", F::VIEW19, {{}, {2072}}),
        closeUp<CameraManBagInput19>("CameraManBagInput19", F::VIEW19, {}, {}, 3),
        picture<SandCastle19>("SandCastle19", F::VIEW19),
        picture<UkiwaFloor19>("UkiwaFloor19", F::VIEW19),
        closeUp<CoolerBox19>("CoolerBox19", F::VIEW19),
        closeUp<CoolerBox19>("CoolerBox19 unlocked", F::VIEW19, {{1091}, {2074}}),
        closeUp<CoolerBoxInput19>("CoolerBoxInput19", F::VIEW19, {}, {}, 3),
        closeUp<HeelFloor19>("HeelFloor19", F::VIEW19, {{}, {2009}}),
        closeUp<OverThere21>("OverThere21", F::VIEW21, {}, {1124}),
        closeUp<Restaurant21>("Restaurant21", F::VIEW21, {{}, {2244}}, {}, 3),
        closeUp<Restaurant21>("Restaurant21 every table open", F::VIEW21, {{}, {2244, 2227, 2226}}, {}, 5),
        closeUp<TableLeft21>("TableLeft21", F::VIEW21),
        closeUp<TableLeftDish21>("TableLeftDish21", F::VIEW21, {}, {1115}, 5),
        closeUp<TableLeftDish21>("TableLeftDish21 pancake used", F::VIEW21, {{1115}, {}}, {}, 5),
        closeUp<TableCenter21>("TableCenter21", F::VIEW21, {}, {1114}),
        closeUp<TableCenterPasta21>("TableCenterPasta21", F::VIEW21, {}, {1139}),
        closeUp<TableRight21>("TableRight21", F::VIEW21, {}, {}, 2),
        closeUp<TableRightBell21>("TableRightBell21", F::VIEW21),
        closeUp<WineBottle21>("WineBottle21", F::VIEW21, {}, {1151}),
        closeUp<TableOver21>("TableOver21", F::VIEW21),
        closeUp<TableOver21>("TableOver21 waiter called", F::VIEW21, {{}, {2225}}, {}, 2),
        closeUp<TableOverDish21>("TableOverDish21", F::VIEW21),
        closeUp<Counter21>("Counter21", F::VIEW21, {{}, {2225}}),
        closeUp<CounterJuice21>("CounterJuice21", F::VIEW21, {}, {}, 4),
        closeUp<Chair17>("Chair17", F::VIEW17, {}, {}, 3),
        closeUp<Chair17>("Chair17 ring burst", F::VIEW17, {{1094}, {}}, {}, 2),
        closeUp<MenuSign17>("MenuSign17", F::VIEW17, {}, {1104}),
        closeUp<ParasolClose17>("ParasolClose17", F::VIEW17, {}, {1101}),
        closeUp<Parasol17>("Parasol17", F::VIEW17, {{1094}, {}}, {1101}),
        closeUp<ParasolUkiwa17>("ParasolUkiwa17", F::VIEW17, {}, {1094}),
        closeUp<Table17>("Table17", F::VIEW17, {{1101}, {}}),
        closeUp<SantaView17>("SantaView17", F::VIEW17, {}, {}, 2),
        closeUp<SantaView17>("SantaView17 ice pick used", F::VIEW17, {{1094}, {}}, {}, 2),
        closeUp<SantaSign17>("SantaSign17 toolbox dug", F::VIEW17, {{}, {2121}}, {}, 0),
        closeUp<SantaBagInput17>("SantaBagInput17", F::VIEW17, {}, {}, 4),
        closeUp<Hammock17>("Hammock17", F::VIEW17, {{1099}, {}}, {1092}),
        closeUp<ToolboxSand17>("ToolboxSand17", F::VIEW17, {{1099}, {2056}}, {1087}),
        closeUp<ToolboxSand17>("ToolboxSand17 dug", F::VIEW17, {{1099}, {2056, 2121}}),
        closeUp<ToolboxSandInput17>("ToolboxSandInput17", F::VIEW17, {{1099}, {2056, 2121}}, {}, 3),
        closeUp<Bar20>("Bar20", F::VIEW20, {}, {}, 4),
        closeUp<Bar20>("Bar20 diver gone, waiter there", F::VIEW20, {{1100}, {2122, 2123}}, {}, 4),
        closeUp<BarWaiter20>("BarWaiter20", F::VIEW20, {{1100}, {2122, 2123}}),
        closeUp<BarBell20>("BarBell20", F::VIEW20, {{1100}, {}}),
        closeUp<Diver20>("Diver20", F::VIEW20),
        closeUp<HeartBox20>("HeartBox20", F::VIEW20, {{1100}, {}}),
        picture<BananaBoat20>("BananaBoat20", F::VIEW20),
        closeUp<SuitcaseDiver20>("SuitcaseDiver20", F::VIEW20),
        closeUp<SuitcaseDiver20>("SuitcaseDiver20 unlocked", F::VIEW20, {{}, {2082, 2083}}),
        closeUp<SuitcaseDiverInput20>("SuitcaseDiverInput20", F::VIEW20, {}, {}, 3),
        closeUp<GuitarCase20>("GuitarCase20", F::VIEW20),
        closeUp<GuitarCaseInput20>("GuitarCaseInput20", F::VIEW20, {}, {1105}, 3),
        closeUp<CoolerBoxRed20>("CoolerBoxRed20", F::VIEW20),
        closeUp<CoolerBoxRedInput20>("CoolerBoxRedInput20", F::VIEW20, {}, {}, 3),
        closeUp<Parasol20>("Parasol20", F::VIEW20, {}, {}, 3),
        closeUp<ParasolPug20>("ParasolPug20", F::VIEW20),
        closeUp<ParasolPug20>("ParasolPug20 ball thrown", F::VIEW20, {{1085}, {}}),
        picture<ParasolUkiwa20>("ParasolUkiwa20", F::VIEW20),
        closeUp<SandFloor20>("SandFloor20", F::VIEW20),
        closeUp<SandFloor20>("SandFloor20 crab game won", F::VIEW20, {{}, {2057, 2013}}, {}, 2),
        closeUp<Boat18>("Boat18", F::VIEW18),
        closeUp<Boat18>("Boat18 line cut", F::VIEW18, {{1098, 1110}, {}}, {}, 2),
        closeUp<BoatSea18>("BoatSea18", F::VIEW18),
        closeUp<BoatYarn18>("BoatYarn18", F::VIEW18, {{1098}, {}}),
        closeUp<BoatBox18>("BoatBox18", F::VIEW18, {{1098, 1110}, {}}),
        closeUp<BoatBox18>("BoatBox18 opening", F::VIEW18, {{1098, 1110, 1103}, {2070}}),
        closeUp<BoatBoxInput18>("BoatBoxInput18", F::VIEW18, {{1098, 1110}, {}}, {}, 4),
        closeUp<Cottage18>("Cottage18", F::VIEW18, {}, {}, 3),
        closeUp<Cottage18>("Cottage18 opening", F::VIEW18, {{1112}, {}}, {}, 3),
        closeUp<CottageKey18>("CottageKey18", F::VIEW18),
        picture<Surfboard18>("Surfboard18", F::VIEW18),
        picture<Ukiwa18>("Ukiwa18", F::VIEW18),
        closeUp<Table18>("Table18", F::VIEW18, {{1093}, {}}, {}, 2),
        closeUp<Table18>("Table18 guest gone", F::VIEW18, {{1093, 1103}, {}}, {}, 3),
        picture<MenuSign18>("MenuSign18", F::VIEW18),
        closeUp<TableBell18>("TableBell18", F::VIEW18, {{1093}, {}}),
        closeUp<WaiterHand18>("WaiterHand18", F::VIEW18, {{1093}, {2117, 2119}}),
        closeUp<PitchingMachine18>("PitchingMachine18", F::VIEW18),
        closeUp<Safer18>("Safer18", F::VIEW18),
        closeUp<Monkey21>("Monkey21", F::VIEW21, {{1157}, {}}, {1149}),
        closeUp<Monkey21>("Monkey21 peel lying", F::VIEW21, {{1157, 1149}, {}}, {1149, 1116}, 2),
        closeUp<Bike21>("Bike21", F::VIEW21),
        closeUp<Bike21>("Bike21 ridden away", F::VIEW21, {{1148}, {2223}}, {1148}, 2),
        closeUp<BikeSign21>("BikeSign21", F::VIEW21, {}, {1148}),
        closeUp<ToktokKey21>("ToktokKey21", F::VIEW21, {}, {1157}),
        closeUp<SuitcaseYellow21>("SuitcaseYellow21", F::VIEW21),
        closeUp<SuitcaseYellowInput21>("SuitcaseYellowInput21", F::VIEW21, {{}, {2230}}, {}, 3),
        closeUp<TelephoneBox23>("TelephoneBox23", F::VIEW23),
        closeUp<TelephoneBoxKey23>("TelephoneBoxKey23", F::VIEW23, {}, {1141}),
        closeUp<TelephoneCall23>("TelephoneCall23", F::VIEW23, {{1141}, {2233}}, {1141, 1155}),
        closeUp<TelephoneFloor23>("TelephoneFloor23", F::VIEW23),
        closeUp<BusStation23>("BusStation23", F::VIEW23),
        closeUp<BusStation23>("BusStation23 bus left", F::VIEW23, {{1140}, {2232}}, {1140}),
        closeUp<BusBag23>("BusBag23", F::VIEW23),
        closeUp<PugChair23>("PugChair23", F::VIEW23, {{1140}, {2232}}, {1140}),
        closeUp<VendingMachine23>("VendingMachine23", F::VIEW23, {{}, {2232}}, {}, 2),
        closeUp<VendingMachineCoin23>("VendingMachineCoin23", F::VIEW23, {{}, {2232}}, {1113}),
        closeUp<VendingMachinePocket23>("VendingMachinePocket23", F::VIEW23, {{1113}, {2232}}, {1113}),
        closeUp<Manhole23>("Manhole23", F::VIEW23, {{1140}, {2232}}, {1140}),
        closeUp<Toolbox23>("Toolbox23", F::VIEW23, {{1140}, {2232}}, {1140}),
        closeUp<ToolboxInput23>("ToolboxInput23", F::VIEW23, {{1140}, {2232}}, {1140}, 4),
        closeUp<IceShop22>("IceShop22", F::VIEW22, {}, {}, 2),
        closeUp<IceShop22>("IceShop22 cones solved", F::VIEW22, {{}, {2230, 2231}}, {}, 4),
        closeUp<IceCase22>("IceCase22", F::VIEW22, {{}, {2230, 2231}}),
        closeUp<IceCone22>("IceCone22", F::VIEW22, {}, {}, 12),
        closeUp<SoftCream22>("SoftCream22", F::VIEW22),
        closeUp<Trash22>("Trash22", F::VIEW22, {}, {}, 2),
        closeUp<Map22>("Map22", F::VIEW22),
        closeUp<SuitcaseMap22>("SuitcaseMap22", F::VIEW22),
        closeUp<SuitcaseMapInput22>("SuitcaseMapInput22", F::VIEW22, {}, {}, 8),
        closeUp<BlueBox24>("BlueBox24", F::VIEW24, {{}, {2232}}),
        closeUp<BlueBoxMeter24>("BlueBoxMeter24", F::VIEW24, {{}, {2232}}, {}, 4),
        closeUp<Hammok32>("Hammok32", F::VIEW32, {}, {1150}),
        closeUp<HammokFloor32>("HammokFloor32", F::VIEW32, {{}, {2242}}),
        closeUp<Turtle32>("Turtle32", F::VIEW32, {}, {1134}),
        picture<StarFloor32>("StarFloor32", F::VIEW32),
        picture<FishingRodFloor32>("FishingRodFloor32", F::VIEW32),
        closeUp<CoolerBoxRed32>("CoolerBoxRed32", F::VIEW32),
        closeUp<CoolerBoxRedInput32>("CoolerBoxRedInput32", F::VIEW32, {{1141}, {2230}}, {}, 5),
        closeUp<Bar32>("Bar32", F::VIEW32, {{}, {2242}}, {1158}, 2),
        closeUp<GuitarCase32>("GuitarCase32", F::VIEW32, {{}, {2242}}),
        closeUp<GuitarCaseInput32>("GuitarCaseInput32", F::VIEW32, {{}, {2242}}, {}, 3),
        picture<Yatch32>("Yatch32", F::VIEW32),
        closeUp<BenchPress29>("BenchPress29", F::VIEW29),
        picture<Plate29>("Plate29", F::VIEW29),
        closeUp<Venue29>("Venue29", F::VIEW29, {}, {}, 2),
        closeUp<Venue29>("Venue29 flower given", F::VIEW29, {{1116}, {}}, {1116}, 2),
        picture<Board29>("Board29", F::VIEW29),
        closeUp<Board29>("Board29 flower given", F::VIEW29, {{1116}, {}}, {1116}, 0),
        closeUp<WeddingView29>("WeddingView29", F::VIEW29, {}, {}, 2),
        closeUp<WeddingMan29>("WeddingMan29", F::VIEW29, {}, {1116}),
        closeUp<WeddingHost29>("WeddingHost29", F::VIEW29),
        picture<WeddingBook29>("WeddingBook29", F::VIEW29),
        picture<StarFloor29>("StarFloor29", F::VIEW29),
        closeUp<BeachChair29>("BeachChair29", F::VIEW29),
        closeUp<BeachChair29>("BeachChair29 tinted", F::VIEW29, {{}, {2238}}),
        closeUp<BeachChairPencil29>("BeachChairPencil29", F::VIEW29, {{}, {2238}}),
        closeUp<FenceView24>("FenceView24", F::VIEW24),
        closeUp<FenceView24>("FenceView24 bus gone", F::VIEW24, {{1140}, {2232}}, {}, 3),
        closeUp<Mop24>("Mop24", F::VIEW24, {}, {1154}),
        closeUp<FenceBottom24>("FenceBottom24", F::VIEW24, {{1140}, {2232}}, {1162}),
        closeUp<FenceBottom24>("FenceBottom24 wire cut", F::VIEW24, {{1140, 1162}, {2232}}),
        closeUp<FenceCenter24>("FenceCenter24 wire cut", F::VIEW24, {{1140, 1162}, {2232}}),
        closeUp<Guitarist24>("Guitarist24", F::VIEW24, {}, {}, 2),
        closeUp<Guitarist24>("Guitarist24 note handed over", F::VIEW24, {{1156}, {}}, {}, 3),
        closeUp<MusicNote24>("MusicNote24", F::VIEW24, {{1129}, {}}, {1156}),
        closeUp<GuitarChair24>("GuitarChair24", F::VIEW24, {{1156}, {}}),
        picture<Effector24>("Effector24", F::VIEW24),
        closeUp<ParasolView24>("ParasolView24", F::VIEW24, {}, {1152}, 2),
        closeUp<ParasolOpen24>("ParasolOpen24", F::VIEW24, {}, {1143}),
        closeUp<ParasolClose24>("ParasolClose24", F::VIEW24, {{1152}, {}}, {1143}),
        closeUp<ParasolClose24>("ParasolClose24 key offered", F::VIEW24, {{1152, 1143}, {}}, {}, 2),
        closeUp<TvBoard25>("TvBoard25", F::VIEW25, {{}, {2230}}, {}, 3),
        closeUp<TvBoardLeft25>("TvBoardLeft25", F::VIEW25, {{}, {2230}}),
        closeUp<TvBoardCenter25>("TvBoardCenter25", F::VIEW25, {{}, {2230}}),
        closeUp<TvBoardRight25>("TvBoardRight25", F::VIEW25, {{}, {2230}}),
        closeUp<TvBoardLeftInput25>("TvBoardLeftInput25", F::VIEW25, {{}, {2230}}, {}, 3),
        closeUp<TvBoardRightInput25>("TvBoardRightInput25", F::VIEW25, {{}, {2230}}, {}, 4),
        closeUp<Door25>("Door25", F::VIEW25, {{}, {2230}}),
        closeUp<Table25>("Table25", F::VIEW25, {{}, {2230}}),
        closeUp<Printer25>("Printer25", F::VIEW25, {{}, {2230}}),
        closeUp<Diver28>("Diver28", F::VIEW28, {{}, {2230}}),
        closeUp<Door28>("Door28", F::VIEW28, {{}, {2230}}),
        closeUp<BeachChair28>("BeachChair28", F::VIEW28, {{}, {2230}}),
        closeUp<BeachChair28>("BeachChair28 float burst", F::VIEW28, {{}, {2230, 2236}}),
        closeUp<Parasol28>("Parasol28", F::VIEW28, {{}, {2230}}),
        closeUp<BathTab28>("BathTab28", F::VIEW28, {{}, {2230}}),
        closeUp<Washbasin28>("Washbasin28", F::VIEW28, {{}, {2230}}, {}, 3),
        closeUp<WashbasinLeft28>("WashbasinLeft28", F::VIEW28, {{}, {2230}}),
        closeUp<WashbasinRight28>("WashbasinRight28", F::VIEW28, {{}, {2230}}),
        picture<WashbasinStar28>("WashbasinStar28", F::VIEW28),
        closeUp<Door26>("Door26", F::VIEW26),
        closeUp<FishingRodFloor26>("FishingRodFloor26", F::VIEW26),
        closeUp<MassageBack26>("MassageBack26", F::VIEW26, {{}, {2242, 2245}}),
        closeUp<MassageBed26>("MassageBed26", F::VIEW26, {{}, {2242, 2245, 2130, 2133}}),
        closeUp<Door27>("Door27", F::VIEW27, {{1141}, {}}),
        closeUp<Balcony27>("Balcony27", F::VIEW27, {{1141}, {}}),
        picture<BalconyParasol27>("BalconyParasol27", F::VIEW27),
        closeUp<FireplaceView27>("FireplaceView27", F::VIEW27, {}, {}, 2),
        // While the fire burns its area lies over the nipper on purpose: checked once it is out.
        closeUp<Fireplace27>("Fireplace27 fire out", F::VIEW27, {{1123}, {}}),
        closeUp<Aquarium27>("Aquarium27", F::VIEW27, {}, {1159}),
        closeUp<Bed26>("Bed26", F::VIEW26, {}, {}, 4),
        closeUp<BedDrawerLeftView26>("BedDrawerLeftView26", F::VIEW26, {}, {}, 2),
        closeUp<BedDrawerRightView26>("BedDrawerRightView26", F::VIEW26, {}, {}, 2),
        closeUp<Blind26>("Blind26", F::VIEW26, {}, {}, 2),
        closeUp<Lamp26>("Lamp26", F::VIEW26),
        closeUp<Pillow26>("Pillow26", F::VIEW26),
        closeUp<BedDrawerLeft26>("BedDrawerLeft26", F::VIEW26, {}, {}, 3),
        closeUp<BedDrawerRight26>("BedDrawerRight26", F::VIEW26, {}, {}, 3),
        closeUp<BedDrawerLeftInputTop26>("BedDrawerLeftInputTop26", F::VIEW26, {}, {}, 4),
        closeUp<BedDrawerRightInputCenter26>("BedDrawerRightInputCenter26", F::VIEW26, {}, {}, 3),
        closeUp<Boat30>("Boat30", F::VIEW30),
        closeUp<Boat30>("Boat30 shark gone", F::VIEW30, {{1132}, {}}, {1132}),
        closeUp<Shark30>("Shark30", F::VIEW30),
        closeUp<FishingYarn30>("FishingYarn30", F::VIEW30, {{1132}, {}}, {1132}),
        closeUp<BoatChair30>("BoatChair30", F::VIEW30, {{1132, 1130}, {}}, {1132, 1130}),
        closeUp<Bucket30>("Bucket30", F::VIEW30),
        closeUp<Cottage30>("Cottage30", F::VIEW30),
        closeUp<Cottage30>("Cottage30 unlocked", F::VIEW30, {{}, {2215, 2216}}),
        closeUp<CottageInput30>("CottageInput30", F::VIEW30, {}, {}, 4),
        closeUp<RemoconHand30>("RemoconHand30", F::VIEW30),
        closeUp<Elephant31>("Elephant31", F::VIEW31, {}, {}, 3),
        closeUp<Elephant31>("Elephant31 net cut", F::VIEW31, {{}, {2243}}, {}, 3),
        closeUp<Elephant31>("Elephant31 art done", F::VIEW31, {{1125, 1144}, {2243, 2235}}, {1125, 1144, 1147}, 4),
        closeUp<ElephantNose31>("ElephantNose31", F::VIEW31),
        closeUp<Pallet31>("Pallet31", F::VIEW31),
        closeUp<ArtistFoot31>("ArtistFoot31", F::VIEW31, {{}, {2243}}),
        picture<Art31>("Art31", F::VIEW31),
        picture<FlagWoman31>("FlagWoman31", F::VIEW31),
        closeUp<Drone31>("Drone31", F::VIEW31),
        closeUp<ShallFloor31>("ShallFloor31", F::VIEW31),
        closeUp<ShallFloor31>("ShallFloor31 opened", F::VIEW31, {{1135}, {}}, {1135}, 2),
        closeUp<Venue17>("Venue17", F::VIEW17, {}, {}, 3),
        closeUp<Venue17>("Venue17 the couple", F::VIEW17, {{1099, 1091, 1103}, {2056}}, {}, 3),
        closeUp<HostView17>("HostView17", F::VIEW17),
        closeUp<HostView17>("HostView17 the couple", F::VIEW17, {{1099, 1091}, {2056}}),
        closeUp<HostTable17>("HostTable17", F::VIEW17),
        closeUp<Hand17>("Hand17", F::VIEW17),
        closeUp<SuitcaseVenue17>("SuitcaseVenue17", F::VIEW17),
        closeUp<SuitcaseVenue17>("SuitcaseVenue17 unlocked", F::VIEW17, {{}, {2068, 2069}}),
        closeUp<SuitcaseVenueInput17>("SuitcaseVenueInput17", F::VIEW17, {}, {}, 4),
        closeUp<WomanFoot20>("WomanFoot20", F::VIEW20),
        closeUp<BeachChair20>("BeachChair20", F::VIEW20, {{1091}, {}}, {}, 2),
        picture<BeachChairTag20>("BeachChairTag20", F::VIEW20),
        closeUp<Radio20>("Radio20", F::VIEW20, {{1091}, {}}),
        closeUp<Radio20>("Radio20 unlocked", F::VIEW20, {{1091}, {2078, 2079}}),
        closeUp<RadioInput20>("RadioInput20", F::VIEW20, {{1091}, {}}, {}, 3),
    };
    // Filled only with the cases asked for, so the caller never has to look at the folder again.
    std::vector<CloseUpCase> cases;
    // Goes through the whole table, because the folders are not in order and stopping at the first
    // foreign case would lose later ones: BlueBox24 and FenceView24 are both VIEW24 but have cases
    // of other folders between them. The loop takes references, so only the cases that match are
    // copied. The copies keep the order of the table, which makes the sequence of checks the same
    // in every run.
    for (const CloseUpCase& c : all)
        if (c.folder == folder) cases.push_back(c);
    // The table is gone after this line, yet the result stays usable: the copied cases own their
    // lists and functions, and their names point to string literals. Since the table is built anew
    // on each call, a caller may change its cases without any effect on the next call.
    return cases;
}

}  // namespace layouttest
