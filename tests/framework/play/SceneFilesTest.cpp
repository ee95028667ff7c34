// Every shipped scene file loads, and every layer class of the play scene builds from it with
// every node it looks up.

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "chapters/beach/BananaBoat20.h"
#include "chapters/beach/Bar20.h"
#include "chapters/beach/BarBell20.h"
#include "chapters/beach/BarWaiter20.h"
#include "chapters/beach/Beach17_20.h"
#include "chapters/beach/Beach17_20_FrontScroll.h"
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
#include "chapters/beach/Opening5.h"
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
#include "chapters/day_town/KarsunDaytime13_16.h"
#include "chapters/day_town/KarsunDaytime13_16_BackScroll.h"
#include "chapters/day_town/KarsunDaytime13_16_FrontScroll.h"
#include "chapters/day_town/Man15.h"
#include "chapters/day_town/Manhole15.h"
#include "chapters/day_town/MapView14.h"
#include "chapters/day_town/MoleHand15.h"
#include "chapters/day_town/Monkey13.h"
#include "chapters/day_town/MusicNote13.h"
#include "chapters/day_town/Opening4.h"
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
#include "chapters/evening_beach/BeachEvening29_33_FrontScroll.h"
#include "chapters/evening_beach/BeachEvening_29_33.h"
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
#include "chapters/evening_hotel/HotelEvening25_28.h"
#include "chapters/evening_hotel/HotelEvening25_28_BackScroll.h"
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
#include "chapters/evening_town/KarsunEvening21_24.h"
#include "chapters/evening_town/KarsunEvening21_24_BackScroll.h"
#include "chapters/evening_town/KarsunEvening21_24_FrontScroll.h"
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
#include "chapters/hotel_day/HotelDaytime9_12.h"
#include "chapters/hotel_day/HotelDaytime9_12_BackScroll.h"
#include "chapters/hotel_day/Leaf12.h"
#include "chapters/hotel_day/MassageBed10.h"
#include "chapters/hotel_day/Opening3.h"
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
#include "chapters/hotel_night/Balcony6.h"
#include "chapters/hotel_night/BalconyParasol6.h"
#include "chapters/hotel_night/Bed6.h"
#include "chapters/hotel_night/BedDrawerLamp6.h"
#include "chapters/hotel_night/BedDrawerRight6.h"
#include "chapters/hotel_night/BedDrawerViewLeft6.h"
#include "chapters/hotel_night/Door6.h"
#include "chapters/hotel_night/DrawerClock6.h"
#include "chapters/hotel_night/HotelNight5_8.h"
#include "chapters/hotel_night/HotelNight5_8_BackScroll.h"
#include "chapters/hotel_night/LampNumber6.h"
#include "chapters/hotel_night/Opening2.h"
#include "chapters/night_town/Amp4.h"
#include "chapters/night_town/Balloons2.h"
#include "chapters/night_town/Bell2.h"
#include "chapters/night_town/BottleLabel1.h"
#include "chapters/night_town/Bus3.h"
#include "chapters/night_town/Cardboard2.h"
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
#include "chapters/night_town/KarsunNight1_4.h"
#include "chapters/night_town/KarsunNight1_4_BackScroll.h"
#include "chapters/night_town/KarsunNight1_4_FrontScroll.h"
#include "chapters/night_town/Ketchap2.h"
#include "chapters/night_town/Magician1.h"
#include "chapters/night_town/Man2.h"
#include "chapters/night_town/Manhole3.h"
#include "chapters/night_town/MapView1.h"
#include "chapters/night_town/Opening.h"
#include "chapters/night_town/Opening1.h"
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
#include "chapters/night_town/TutorialRoom.h"
#include "chapters/night_town/TutorialSentence.h"
#include "chapters/night_town/VeldriaFlag4.h"
#include "chapters/night_town/Waiter1.h"
#include "chapters/night_town/WaiterCork1.h"
#include "chapters/night_town/Watch3.h"
#include "chapters/night_town/WhiteBoxInput4.h"
#include "chapters/night_town/Window3.h"
#include "chapters/night_town/WomanHeel2.h"
#include "chapters/night_town/WoodBag3.h"
#include "chapters/night_town/WoodBagInput3.h"
#include "app/BonusLayer.h"
#include "app/BonusScene.h"
#include "app/ClearScene.h"
#include "app/CreditScene.h"
#include "app/KeyBoardLayer.h"
#include "app/LineAt.h"
#include "app/ResultLayer.h"
#include "app/SplashScene.h"
#include "app/TitleScene.h"
#include "data/Constants.h"
#include "engine/io/SceneReader.h"
#include "engine/io/UserDefault.h"
#include "framework/FrameLayer.h"
#include "framework/play/PlayFixture.h"
#include "minigames/DangoPuzzle.h"
#include "minigames/DrawObjGame.h"
#include "minigames/EffectorGame.h"
#include "minigames/HaxagonPuzzle.h"
#include "minigames/TowerOfHanoi.h"
#include "minigames/YadokariWalk.h"
#include "ui/BonusListLayer.h"
#include "ui/HintAlertLayer.h"
#include "ui/HintViewLayer.h"
#include "ui/HowToMoveRoom.h"
#include "chapters/hotel_night/Aquarium7.h"
#include "chapters/hotel_night/BathTab8.h"
#include "chapters/hotel_night/Door6.h"
#include "chapters/hotel_night/Door7.h"
#include "chapters/hotel_night/Faucet8.h"
#include "chapters/hotel_night/Fireplace7.h"
#include "chapters/hotel_night/FireplaceView7.h"
#include "chapters/hotel_night/GameButton6.h"
#include "chapters/hotel_night/GameMachine6.h"
#include "chapters/hotel_night/Pug7.h"
#include "chapters/hotel_night/SuitcaseMan7.h"
#include "chapters/hotel_night/SuitcaseManInput7.h"
#include "chapters/hotel_night/TvBoard5.h"
#include "chapters/hotel_night/TvBoardLeft5.h"
#include "chapters/hotel_night/TvBoardLeftInput5.h"
#include "chapters/hotel_night/Washbasin8.h"
#include "chapters/hotel_night/WashbasinLeft8.h"
#include "ui/BrokenGlass.h"
#include "ui/Cardboard.h"
#include "ui/Driver.h"
#include "ui/ItemViewLayer.h"
#include "ui/Pencil.h"
#include "ui/Remocon.h"
#include "ui/SmartPhone.h"
#include "ui/Sniper.h"
#include "ui/MemoLayer.h"
#include "ui/MenuLayer.h"
#include "ui/SettingLayer.h"
#include "ui/TutorialLayer.h"

namespace playtest {
namespace {

using SceneFilesTest = PlayTest;

// Scans the whole engine log for messages that tell of a scene file or node that could not be had,
// and turns the first one into a test failure. It neither clears the log nor remembers where it
// stopped, so the result covers whatever was logged since the last engine::Log::clear(). The tests
// that call it in a loop clear the log before each build, so that a hit belongs to that build
// alone.
bool loggedMissing() {
    // Lines are taken in the order the log returns them, so the one reported is the first match in
    // that order. An empty log runs the loop zero times and counts as nothing missing, which is
    // the usual state right after a clear and a build that logged nothing.
    for (const std::string& line : engine::Log::lines()) {
        // The match is by case-sensitive substring, tied to the wording of the engine's messages.
        // If a message is reworded there, the phrase here must follow, or the tests go on passing
        // while nodes are lost. " is a " keeps its spaces so that it matches whole words only, yet
        // any log line with those words counts, so an ordinary message such as "this is a test"
        // would fail the build being checked.
        if (line.find("no node") != std::string::npos || line.find("scene file not found") != std::string::npos ||
            line.find("cannot be built") != std::string::npos || line.find(" is a ") != std::string::npos ||
            line.find("could not be created") != std::string::npos || line.find("unreadable") != std::string::npos) {
            // ADD_FAILURE records a non-fatal failure and lets the test go on. It is raised here
            // rather than left to the caller because only this place has the text of the log line;
            // the caller's EXPECT_FALSE could report no more than that the value was true. Any
            // SCOPED_TRACE active in the caller is printed with it and names the file or class.
            ADD_FAILURE() << line;
            // Stops at the first hit, so a build that logged three bad lookups reports one of
            // them. The other two show up only once the first no longer occurs. The true result
            // makes the caller's EXPECT_FALSE fail as well, so one bad build gives two failures in
            // the report.
            return true;
        }
    }
    // Reached only when no line held any of the phrases. Log lines with other wording are ignored,
    // so a false result does not mean that the log is empty.
    return false;
}

// Walks the resource tree on disk instead of a list in the code, so a newly added scene file is
// covered without an edit here. It asks the reader for each file directly and involves no layer
// class: a file can pass here and still lack a node its class looks up, which is left to the test
// that runs the builders.
TEST_F(SceneFilesTest, EveryShippedSceneFileLoads) {
    // Counts the scene files seen, so that the check after the loop can tell a full tree from one
    // where nothing matched.
    int count = 0;
    // The root is the source directory given by the macro, not the working directory, so the walk
    // does not depend on where the test program is started. The std::string wrapper makes the + a
    // string concatenation. If the directory does not exist the iterator's constructor throws
    // std::filesystem::filesystem_error, which ends the test as a failure instead of passing over
    // zero files.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(TARNWICK_SOURCE_DIR) + "/res")) {
        // extension() returns the suffix with its dot, and the comparison is case-sensitive:
        // "Bar20.csb" is taken, "Bar20.CSB" and "Bar20.png" are passed over. Skipping an entry
        // does not keep the iterator from descending, so subfolders, which come up as entries too,
        // are still searched.
        if (entry.path().extension() != ".csb") continue;
        // The trace lives until the end of this iteration and adds the full path to each failure
        // raised in it, including the one raised inside loggedMissing(). Without it a null result
        // would not say which file was being read, as the checks look the same for all of them.
        SCOPED_TRACE(entry.path().string());
        ++count;
        // Has to come before the load. Otherwise a message left by an earlier file, or by the
        // set-up of the test, would be charged to this one, and one bad file would fail all the
        // files after it.
        engine::Log::clear();
        // Only the bare file name is handed over, without its folder, as the layer classes do with
        // their own names. The reader therefore has to find the file by name, and the test covers
        // that lookup as well as the parsing. EXPECT rather than ASSERT keeps the loop going, so
        // one run reports all the files that fail.
        EXPECT_NE(engine::SceneReader::createNodeWithFile(entry.path().filename().string()), nullptr);
        // Checked in addition to the null test because a node that comes back non-null does not
        // show that the reader had nothing to complain about on the way. Both checks have to hold
        // for a file to count as loaded.
        EXPECT_FALSE(loggedMissing());
    }
    // A loop over no files would pass without checking anything, so a lower bound is set on how
    // many were seen. It is a floor and not the exact number: adding files needs no change here,
    // while a drop to 35 fails. The exact match between files and classes is checked by the test
    // that compares them with the builders.
    EXPECT_GE(count, 36) << "the play scene, its interface layers, the rooms, openings and scroll layers";
}

// Every class that builds itself from a scene file, with the file it reads; the play scene's own
// "GameScene.csb" is built by the fixture. Classes without a shipped file yet (nullptr) are built
// all the same, so that they too fail the test once they look a node up that nothing provides.
struct Builder {
    // Used for the SCOPED_TRACE of a failing build and not for any lookup, so it need not be
    // unique. The pointer is not owned and must outlive the Builder: the entries use string
    // literals, or text held by a function's static vector.
    const char* name;
    // Compared with the names of the shipped files, so it has to be the bare file name with its
    // extension, spelled as on disk. It is not passed to build, which picks its own file; the two
    // must be kept in step by whoever writes the entry. Like name, it points to text owned
    // elsewhere.
    const char* file;
    // Holds the creation back until the test calls it. That lets a list be made just to read its
    // file names, without building a single layer, and lets the building test clear the log and
    // set the trace before each one. The result is converted to engine::Node*, so every class in
    // the list must derive from it.
    std::function<engine::Node*()> build;
};

// Makes the entry for a class that follows the common pattern: a static LAYER_NAME that converts
// to const char*, and a static create() without arguments. A class that lacks either does not
// compile here and needs a hand-written entry or another helper. The display name is passed in
// because C++ offers no plain way to get the spelling of T, so it must be typed to match the
// template argument.
template <typename T>
Builder layer(const char* name) {
    // LAYER_NAME is read when the entry is made, create() is called only when build runs. Taking
    // the name from the class itself means that a renamed scene file needs changing in the class
    // alone, and the comparison with the shipped files follows. The lambda needs no capture since
    // T is fixed at compile time.
    return {name, T::LAYER_NAME, [] { return T::create(); }};
}

// A line-drawing level is built by the game with its key at that level (the story builds it at once).
Builder lineLevel(int n) {
    // Static because Builder keeps only a raw pointer into these strings and outlives this call.
    // The vector is filled once, on the first call, and is const from then on; that matters
    // because a later push_back could move the strings and leave earlier pointers dangling. A
    // local std::string for the name would be destroyed on return, with the same result.
    static const std::vector<std::string> files = [] {
        std::vector<std::string> names;
        // Levels count from 1 and the upper bound is included, so a MAX_LEVEL of 3 would give
        // DrawObjGame_1.csb, DrawObjGame_2.csb and DrawObjGame_3.csb. Level n therefore sits at
        // index n - 1. Raising MAX_LEVEL extends both this list and the loop in builders(), and
        // the new file must then be in the resource tree.
        for (int i = 1; i <= DrawObjGame::MAX_LEVEL; ++i) names.push_back("DrawObjGame_" + std::to_string(i) + ".csb");
        return names;
    }();
    // Turns the level into an index: 1 gives files[0], which is "DrawObjGame_1.csb". at() checks
    // the range, so a level above MAX_LEVEL throws std::out_of_range; so does 0, because -1 cast
    // to size_t becomes the largest value. The lambda copies n, as the parameter is gone by the
    // time build runs.
    return {"DrawObjGame level", files.at(static_cast<size_t>(n - 1)).c_str(), [n] {
                // The key is written inside the lambda, right before the creation, because all
                // level entries share this one key. If it were set while the list is being made,
                // the last level would overwrite the others and each entry would build that same
                // board. The value stays in place after the build, so what a later
                // DrawObjGame::create() sees depends on the entries run before it.
                engine::UserDefault::getInstance().setIntegerForKey(DrawObjGame::LEVEL_KEY, n);
                // create() takes no level, so the stored key is the only way to pass one. The
                // plain DrawObjGame entry in the list goes through the same call without setting
                // the key; it comes ahead of the level entries and so runs with whatever value is
                // stored at that time.
                return DrawObjGame::create();
            }};
}

// A crab level is built by the game with its key at that level; the story lays it out at once.
Builder crabLevel(int n) {
    // Kept static for the same reason as in lineLevel(): the Builder holds a pointer into one of
    // these strings. Each of the two functions has its own vector, since the file prefix and the
    // highest level differ between the games.
    static const std::vector<std::string> files = [] {
        std::vector<std::string> names;
        // The names carry an underscore before the number, as in YadokariWalk_1.csb. They are
        // compared letter for letter with the files on disk, so the pattern has to match the
        // shipped spelling exactly. Counting from 1 up to and including MAX_LEVEL puts level n at
        // index n - 1.
        for (int i = 1; i <= YadokariWalk::MAX_LEVEL; ++i) names.push_back("YadokariWalk_" + std::to_string(i) + ".csb");
        return names;
    }();
    // Level 2, for instance, reads files.at(1), "YadokariWalk_2.csb". That name serves the
    // comparison with the shipped files, while the board that is really built is chosen by the key
    // in the lambda. Both come from the same n, which keeps the entry and its build in agreement.
    return {"YadokariWalk level", files.at(static_cast<size_t>(n - 1)).c_str(), [n] {
                // Written at build time and not when the entry is made, because the crab entries
                // share this key just as the line-drawing ones share theirs. The key is a
                // different one from DrawObjGame::LEVEL_KEY, so running one group of levels does
                // not change the level of the other.
                engine::UserDefault::getInstance().setIntegerForKey(YadokariWalk::LEVEL_KEY, n);
                return YadokariWalk::create();
            }};
}

// The level boards a mini-game loads under its own frame; tests/minigames play each one through
// its game.
void addBoards(std::vector<Builder>& list) {
    // Appends to the caller's list one entry for each board file that no layer class in the list
    // names as its own. Without them the comparison with the shipped files would report these
    // boards as having no class. The vector is static because the entries keep pointers and
    // references into it after the function has returned.
    static const std::vector<std::string> files = [] {
        // The hint board does not fit the numbered pattern, so it is put in by hand ahead of the
        // four numbered ones. Nineteen more names with fixed ranges follow, 4 + 3 + 12, and then
        // the Dango boards, whose number depends on a constant of the game.
        std::vector<std::string> names = {"TowerOfHanoi1_Hint.csb"};
        for (int n = 1; n <= 4; ++n) names.push_back("TowerOfHanoi" + std::to_string(n) + ".csb");
        // Starts at 10, so only HaxagonPuzzle10.csb, HaxagonPuzzle11.csb and HaxagonPuzzle12.csb
        // are listed. These bounds are plain numbers and not constants of the game, so a board
        // shipped outside them has to be added here; until then the comparison with the shipped
        // files fails and names it.
        for (int n = 10; n <= 12; ++n) names.push_back("HaxagonPuzzle" + std::to_string(n) + ".csb");
        for (int n = 1; n <= 12; ++n) names.push_back("EffectorGame" + std::to_string(n) + ".csb");
        // The bound is SHARED_BOARD_LEVEL, included, so the list ends with the board of that
        // number. Unlike the three groups before it, this one puts an underscore ahead of the
        // number, and leaving it out would produce names that match no file.
        for (int n = 1; n <= DangoPuzzle::SHARED_BOARD_LEVEL; ++n) names.push_back("DangoPuzzle_" + std::to_string(n) + ".csb");
        return names;
    }();
    // The loop variable has to be a reference. The entry keeps file.c_str() and the lambda
    // captures file by reference, so both must point at the strings in the static vector. With a
    // copy per iteration they would point at a string destroyed at the end of each round.
    for (const std::string& file : files) {
        // The file name doubles as the display name, so a failure names the exact board. The board
        // is read straight through SceneReader, without its game: this shows that the file loads,
        // but not that the game finds the nodes it wants in it. Capturing by reference works here
        // because the string lives until the program ends, long after the list is gone.
        list.push_back({file.c_str(), file.c_str(), [&file] { return engine::SceneReader::createNodeWithFile(file); }});
    }
}

// An examinable item of the item close-up, built for one of its item types.
template <typename T>
Builder examinable(const char* name, int type) {
    // For classes whose factory needs an item type. The type is copied into the lambda because the
    // parameter no longer exists when build runs; examinable<Sniper>("Sniper", 1021), for example,
    // later calls Sniper::createWithItemType(1021). The type does not affect the file name, which
    // comes from the class, so one entry per class is enough for the comparison with the shipped
    // files.
    return {name, T::LAYER_NAME, [type] { return T::createWithItemType(type); }};
}

// Makes the full table that two tests share: one runs each build, the other only reads the file
// names. Keeping a single table means that a class added for one is checked by both. A new list is
// made on each call and creates no layer, so it can be called before or without a play scene.
std::vector<Builder> builders() {
    // Use layer<T>() where create() takes no arguments and LAYER_NAME is the file. Entries written
    // out in braces are for the rest: a factory with arguments, a file name kept in Constants or
    // given as a literal, or a null file. Arguments that are objects, such as the Hint for
    // HintViewLayer, are made inside the lambda so that they too come into being only at build
    // time. A class listed twice is built twice, while its file name counts once in the set.
    std::vector<Builder> list = {
        layer<Amp4>("Amp4"),
        layer<Aquarium27>("Aquarium27"),
        layer<Art31>("Art31"),
        layer<ArtistFoot31>("ArtistFoot31"),
        layer<Balcony10>("Balcony10"),
        layer<Balcony27>("Balcony27"),
        layer<Balcony6>("Balcony6"),
        layer<BalconyLookdown10>("BalconyLookdown10"),
        layer<BalconyParasol27>("BalconyParasol27"),
        layer<BalconyParasol6>("BalconyParasol6"),
        layer<Balloons2>("Balloons2"),
        layer<Bar32>("Bar32"),
        layer<BathTab12>("BathTab12"),
        layer<BathTab28>("BathTab28"),
        layer<Beach17_20>("Beach17_20"),
        layer<BeachChair28>("BeachChair28"),
        layer<BeachChair29>("BeachChair29"),
        layer<BeachChairPencil29>("BeachChairPencil29"),
        layer<BeachEvening_29_33>("BeachEvening_29_33"),
        layer<BeachFloorBall19>("BeachFloorBall19"),
        layer<BeachFloorScoop19>("BeachFloorScoop19"),
        layer<BeachNet19>("BeachNet19"),
        layer<BeachNetBinoculars19>("BeachNetBinoculars19"),
        layer<BeachView19>("BeachView19"),
        layer<Bed26>("Bed26"),
        layer<Bed6>("Bed6"),
        layer<BedDrawerLamp6>("BedDrawerLamp6"),
        layer<BedDrawerLeft26>("BedDrawerLeft26"),
        layer<BedDrawerLeftInputTop26>("BedDrawerLeftInputTop26"),
        layer<BedDrawerLeftView26>("BedDrawerLeftView26"),
        layer<BedDrawerRight26>("BedDrawerRight26"),
        layer<BedDrawerRight6>("BedDrawerRight6"),
        layer<BedDrawerRightInputCenter26>("BedDrawerRightInputCenter26"),
        layer<BedDrawerRightView26>("BedDrawerRightView26"),
        layer<BedDrawerViewLeft6>("BedDrawerViewLeft6"),
        layer<BedView10>("BedView10"),
        layer<Bell2>("Bell2"),
        layer<BenchPress29>("BenchPress29"),
        layer<Bicyle16>("Bicyle16"),
        layer<Bike16>("Bike16"),
        layer<Bike21>("Bike21"),
        layer<BikeSign21>("BikeSign21"),
        layer<Blind26>("Blind26"),
        layer<BlueBox24>("BlueBox24"),
        layer<BlueBoxMeter24>("BlueBoxMeter24"),
        layer<Board13>("Board13"),
        layer<Board29>("Board29"),
        layer<BoardView13>("BoardView13"),
        layer<Boat30>("Boat30"),
        layer<BoatChair30>("BoatChair30"),
        layer<Bottle13>("Bottle13"),
        layer<BottleLabel1>("BottleLabel1"),
        layer<Bucket30>("Bucket30"),
        layer<Bus3>("Bus3"),
        layer<BusBag23>("BusBag23"),
        layer<BusStation15>("BusStation15"),
        layer<BusStation23>("BusStation23"),
        layer<Camera14>("Camera14"),
        layer<CameraMan19>("CameraMan19"),
        layer<CameraManBag19>("CameraManBag19"),
        layer<CameraManBagInput19>("CameraManBagInput19"),
        layer<CameraManHand19>("CameraManHand19"),
        layer<CardboardMan4>("CardboardMan4"),
        layer<Chair17>("Chair17"),
        layer<Chouchin16>("Chouchin16"),
        layer<Cleaner2>("Cleaner2"),
        layer<Clock10>("Clock10"),
        layer<ClockView10>("ClockView10"),
        layer<ContainerShip4>("ContainerShip4"),
        layer<CoolerBox14>("CoolerBox14"),
        layer<CoolerBox19>("CoolerBox19"),
        layer<CoolerBoxInput19>("CoolerBoxInput19"),
        layer<CoolerBoxRed32>("CoolerBoxRed32"),
        layer<CoolerBoxRedInput32>("CoolerBoxRedInput32"),
        layer<Cottage30>("Cottage30"),
        layer<CottageInput30>("CottageInput30"),
        layer<Counter13>("Counter13"),
        layer<Counter1>("Counter1"),
        layer<Counter21>("Counter21"),
        layer<Counter2>("Counter2"),
        layer<CounterBell13>("CounterBell13"),
        layer<CounterBell1>("CounterBell1"),
        layer<CounterChair1>("CounterChair1"),
        layer<CounterCoffie13>("CounterCoffie13"),
        layer<CounterJuice21>("CounterJuice21"),
        layer<Cow3>("Cow3"),
        layer<Diver28>("Diver28"),
        layer<Door10>("Door10"),
        layer<Door12>("Door12"),
        layer<Door25>("Door25"),
        layer<Door26>("Door26"),
        layer<Door27>("Door27"),
        layer<Door28>("Door28"),
        layer<Door6>("Door6"),
        layer<Door9>("Door9"),
        layer<DrawerClock6>("DrawerClock6"),
        layer<Drone31>("Drone31"),
        layer<Effector24>("Effector24"),
        layer<Elephant31>("Elephant31"),
        layer<ElephantNose1>("ElephantNose1"),
        layer<ElephantNose2>("ElephantNose2"),
        layer<ElephantNose31>("ElephantNose31"),
        layer<ElephantView14>("ElephantView14"),
        layer<ElephantView1>("ElephantView1"),
        layer<Fence16>("Fence16"),
        layer<FenceBottom24>("FenceBottom24"),
        layer<FenceBottom4>("FenceBottom4"),
        layer<FenceBox16>("FenceBox16"),
        layer<FenceBoxInput16>("FenceBoxInput16"),
        layer<FenceBusTire16>("FenceBusTire16"),
        layer<FenceCenter24>("FenceCenter24"),
        layer<FenceCenter4>("FenceCenter4"),
        layer<FenceView16>("FenceView16"),
        layer<FenceView24>("FenceView24"),
        layer<FenceView4>("FenceView4"),
        layer<Fireplace11>("Fireplace11"),
        layer<Fireplace27>("Fireplace27"),
        layer<FireplaceView11>("FireplaceView11"),
        layer<FireplaceView27>("FireplaceView27"),
        layer<FishingRodFloor26>("FishingRodFloor26"),
        layer<FishingRodFloor32>("FishingRodFloor32"),
        layer<FishingYarn30>("FishingYarn30"),
        layer<FlagWoman31>("FlagWoman31"),
        layer<GarbageBag2>("GarbageBag2"),
        layer<GuitarCase13>("GuitarCase13"),
        layer<GuitarCase32>("GuitarCase32"),
        layer<GuitarCaseInput13>("GuitarCaseInput13"),
        layer<GuitarCaseInput20>("GuitarCaseInput20"),
        layer<GuitarCaseInput32>("GuitarCaseInput32"),
        layer<GuitarCaseOpen>("GuitarCaseOpen"),
        layer<GuitarChair24>("GuitarChair24"),
        layer<GuitarMan2>("GuitarMan2"),
        layer<Guitarist13>("Guitarist13"),
        layer<Guitarist24>("Guitarist24"),
        layer<Guitarist4>("Guitarist4"),
        layer<GuitaristChair4>("GuitaristChair4"),
        layer<Hammock17>("Hammock17"),
        layer<Hammok32>("Hammok32"),
        layer<HammokFloor32>("HammokFloor32"),
        layer<HeelFloor19>("HeelFloor19"),
        layer<Hotel2>("Hotel2"),
        layer<HotelDaytime9_12>("HotelDaytime9_12"),
        layer<HotelEntrance2>("HotelEntrance2"),
        layer<HotelEvening25_28>("HotelEvening25_28"),
        layer<HotelNight5_8>("HotelNight5_8"),
        layer<IceCase22>("IceCase22"),
        layer<IceCone22>("IceCone22"),
        layer<IceShop22>("IceShop22"),
        layer<KarsunDaytime13_16>("KarsunDaytime13_16"),
        layer<KarsunEvening21_24>("KarsunEvening21_24"),
        layer<KarsunNight1_4>("KarsunNight1_4"),
        layer<Ketchap2>("Ketchap2"),
        layer<Lamp26>("Lamp26"),
        layer<LampNumber6>("LampNumber6"),
        layer<Leaf12>("Leaf12"),
        layer<Magician1>("Magician1"),
        layer<Man15>("Man15"),
        layer<Man2>("Man2"),
        layer<Manhole15>("Manhole15"),
        layer<Manhole23>("Manhole23"),
        layer<Manhole3>("Manhole3"),
        layer<Map22>("Map22"),
        layer<MapView14>("MapView14"),
        layer<MapView1>("MapView1"),
        layer<MassageBack26>("MassageBack26"),
        layer<MassageBed10>("MassageBed10"),
        layer<MassageBed26>("MassageBed26"),
        layer<MenuSign17>("MenuSign17"),
        layer<Monkey13>("Monkey13"),
        layer<Monkey21>("Monkey21"),
        layer<Mop24>("Mop24"),
        layer<MusicNote13>("MusicNote13"),
        layer<MusicNote24>("MusicNote24"),
        layer<Opening1>("Opening1"),
        layer<Opening2>("Opening2"),
        layer<Opening3>("Opening3"),
        layer<Opening4>("Opening4"),
        layer<Opening5>("Opening5"),
        layer<Opening>("Opening"),
        layer<OverThere21>("OverThere21"),
        layer<OverThere2>("OverThere2"),
        layer<Pallet31>("Pallet31"),
        layer<Paper2>("Paper2"),
        layer<Parasol17>("Parasol17"),
        layer<Parasol28>("Parasol28"),
        layer<ParasolClose17>("ParasolClose17"),
        layer<ParasolClose24>("ParasolClose24"),
        layer<ParasolOpen24>("ParasolOpen24"),
        layer<ParasolUkiwa17>("ParasolUkiwa17"),
        layer<ParasolView24>("ParasolView24"),
        layer<Phone16>("Phone16"),
        layer<Piano2>("Piano2"),
        layer<PianoView2>("PianoView2"),
        layer<Pillow26>("Pillow26"),
        layer<Plate29>("Plate29"),
        layer<Printer25>("Printer25"),
        layer<Pug2>("Pug2"),
        layer<PugChair23>("PugChair23"),
        layer<PugNumber2>("PugNumber2"),
        layer<RemoconHand30>("RemoconHand30"),
        layer<Restaurant13>("Restaurant13"),
        layer<Restaurant21>("Restaurant21"),
        layer<Rope2>("Rope2"),
        layer<Safer4>("Safer4"),
        layer<SandCastle19>("SandCastle19"),
        layer<SantaBagInput17>("SantaBagInput17"),
        layer<SantaSign17>("SantaSign17"),
        layer<SantaView17>("SantaView17"),
        layer<ShallFloor31>("ShallFloor31"),
        layer<Shark30>("Shark30"),
        layer<SilverBag15>("SilverBag15"),
        layer<SilverBagInput15>("SilverBagInput15"),
        layer<SoftCream22>("SoftCream22"),
        layer<StarFloor29>("StarFloor29"),
        layer<StarFloor32>("StarFloor32"),
        layer<SuitcaseMap22>("SuitcaseMap22"),
        layer<SuitcaseMapInput22>("SuitcaseMapInput22"),
        layer<SuitcasePink2>("SuitcasePink2"),
        layer<SuitcaseWoman2>("SuitcaseWoman2"),
        layer<SuitcaseYellow21>("SuitcaseYellow21"),
        layer<SuitcaseYellowInput21>("SuitcaseYellowInput21"),
        layer<Table16>("Table16"),
        layer<Table17>("Table17"),
        layer<Table25>("Table25"),
        layer<Table4>("Table4"),
        layer<TableCenter21>("TableCenter21"),
        layer<TableCenterBell13>("TableCenterBell13"),
        layer<TableCenterBell1>("TableCenterBell1"),
        layer<TableCenterPasta21>("TableCenterPasta21"),
        layer<TableLeft13>("TableLeft13"),
        layer<TableLeft1>("TableLeft1"),
        layer<TableLeft21>("TableLeft21"),
        layer<TableLeftDish21>("TableLeftDish21"),
        layer<TableOver21>("TableOver21"),
        layer<TableOverDish21>("TableOverDish21"),
        layer<TableOverThere1>("TableOverThere1"),
        layer<TableOverThereBell1>("TableOverThereBell1"),
        layer<TablePizza13>("TablePizza13"),
        layer<TableRight13>("TableRight13"),
        layer<TableRight1>("TableRight1"),
        layer<TableRight21>("TableRight21"),
        layer<TableRightBell21>("TableRightBell21"),
        layer<TableView1>("TableView1"),
        layer<Telephone11>("Telephone11"),
        layer<TelephoneBox15>("TelephoneBox15"),
        layer<TelephoneBox23>("TelephoneBox23"),
        layer<TelephoneBox3>("TelephoneBox3"),
        layer<TelephoneBoxFloor3>("TelephoneBoxFloor3"),
        layer<TelephoneBoxKey23>("TelephoneBoxKey23"),
        layer<TelephoneBoxKey3>("TelephoneBoxKey3"),
        layer<TelephoneCall23>("TelephoneCall23"),
        layer<TelephoneFloor23>("TelephoneFloor23"),
        layer<TelephoneView11>("TelephoneView11"),
        layer<Toktok13>("Toktok13"),
        layer<ToktokKey21>("ToktokKey21"),
        layer<ToktokNumber13>("ToktokNumber13"),
        layer<Toolbox11>("Toolbox11"),
        layer<Toolbox23>("Toolbox23"),
        layer<ToolboxInput11>("ToolboxInput11"),
        layer<ToolboxInput23>("ToolboxInput23"),
        layer<ToolboxSand17>("ToolboxSand17"),
        layer<ToolboxSandInput17>("ToolboxSandInput17"),
        layer<Trap16>("Trap16"),
        layer<Trash22>("Trash22"),
        layer<Trash2>("Trash2"),
        layer<TrashView14>("TrashView14"),
        layer<TrashView2>("TrashView2"),
        layer<Tuktuk1>("Tuktuk1"),
        layer<Turtle32>("Turtle32"),
        layer<TutorialBox>("TutorialBox"),
        layer<TutorialCorn>("TutorialCorn"),
        layer<TutorialRoom>("TutorialRoom"),
        layer<TutorialSentence>("TutorialSentence"),
        layer<TvBoard25>("TvBoard25"),
        layer<TvBoard9>("TvBoard9"),
        layer<TvBoardCenter25>("TvBoardCenter25"),
        layer<TvBoardLeft25>("TvBoardLeft25"),
        layer<TvBoardLeftInput25>("TvBoardLeftInput25"),
        layer<TvBoardRight25>("TvBoardRight25"),
        layer<TvBoardRightInput25>("TvBoardRightInput25"),
        layer<UkiwaFloor19>("UkiwaFloor19"),
        layer<VeldriaFlag4>("VeldriaFlag4"),
        layer<VendingMachine23>("VendingMachine23"),
        layer<VendingMachineCoin23>("VendingMachineCoin23"),
        layer<VendingMachinePocket23>("VendingMachinePocket23"),
        layer<Venue29>("Venue29"),
        layer<Waiter1>("Waiter1"),
        layer<WaiterCenter13>("WaiterCenter13"),
        layer<WaiterCork1>("WaiterCork1"),
        layer<Washbasin12>("Washbasin12"),
        layer<Washbasin28>("Washbasin28"),
        layer<WashbasinLeft28>("WashbasinLeft28"),
        layer<WashbasinRight28>("WashbasinRight28"),
        layer<WashbasinStar28>("WashbasinStar28"),
        layer<Watch3>("Watch3"),
        layer<WeddingBook29>("WeddingBook29"),
        layer<WeddingHost29>("WeddingHost29"),
        layer<WeddingMan29>("WeddingMan29"),
        layer<WeddingView29>("WeddingView29"),
        layer<Window3>("Window3"),
        layer<WineBottle21>("WineBottle21"),
        layer<WomanFoot14>("WomanFoot14"),
        layer<WomanHeel2>("WomanHeel2"),
        layer<WoodBag3>("WoodBag3"),
        layer<Yatch32>("Yatch32"),
        {"Cardboard2", "Cardboard2.csb", [] { return Cardboard2::create(); }},
        layer<Beach17_20_FrontScroll>("Beach17_20_FrontScroll"),
        layer<BeachEvening29_33_FrontScroll>("BeachEvening29_33_FrontScroll"),
        layer<BonusListLayer>("BonusListLayer"),
        layer<CounterJuiceInput>("CounterJuiceInput"),
        layer<DrawObjGame>("DrawObjGame"),
        layer<EffectorGame>("EffectorGame"),
        layer<GuitarCaseInput2>("GuitarCaseInput2"),
        layer<HaxagonPuzzle>("HaxagonPuzzle"),
        layer<HotelDaytime9_12_BackScroll>("HotelDaytime9_12_BackScroll"),
        layer<HotelEvening25_28_BackScroll>("HotelEvening25_28_BackScroll"),
        layer<HotelNight5_8_BackScroll>("HotelNight5_8_BackScroll"),
        layer<ItemListLayer>("ItemListLayer"),
        layer<KarsunDaytime13_16_BackScroll>("KarsunDaytime13_16_BackScroll"),
        layer<KarsunDaytime13_16_FrontScroll>("KarsunDaytime13_16_FrontScroll"),
        layer<KarsunEvening21_24_BackScroll>("KarsunEvening21_24_BackScroll"),
        layer<KarsunEvening21_24_FrontScroll>("KarsunEvening21_24_FrontScroll"),
        layer<KarsunNight1_4_BackScroll>("KarsunNight1_4_BackScroll"),
        layer<KarsunNight1_4_FrontScroll>("KarsunNight1_4_FrontScroll"),
        layer<PianoInput2>("PianoInput2"),
        layer<SuitcaseYellowInput1>("SuitcaseYellowInput1"),
        layer<TableRightInput1>("TableRightInput1"),
        layer<TowerOfHanoi>("TowerOfHanoi"),
        layer<TrashInput2>("TrashInput2"),
        layer<TuktukInput1>("TuktukInput1"),
        layer<TutorialInput>("TutorialInput"),
        layer<WhiteBoxInput4>("WhiteBoxInput4"),
        layer<WoodBagInput3>("WoodBagInput3"),
        layer<YadokariWalk>("YadokariWalk"),
        {"HintViewLayer", HintViewLayer::LAYER_NAME, [] { return HintViewLayer::create(Hint::createWithId("3001")); }},
        layer<HowToMoveRoom>("HowToMoveRoom"),
        layer<MemoLayer>("MemoLayer"),
        layer<MenuLayer>("MenuLayer"),
        layer<SettingLayer>("SettingLayer"),
        layer<TutorialLayer>("TutorialLayer"),
        {"HintAlertLayer", HintAlertLayer::LAYER_NAME,
         [] { return HintAlertLayer::createWithText("text", HintAlertLayer::fileName::HINT); }},
        {"ItemViewLayer", ItemViewLayer::LAYER_NAME, [] { return ItemViewLayer::createWithItemType(1001); }},
        {"ItemListLayer_Tablet", ItemListLayer::TABLET_LAYER_NAME, [] { return ItemListLayer::createWithFile(ItemListLayer::TABLET_LAYER_NAME); }},
        examinable<BrokenGlass>("BrokenGlass", 1053),
        examinable<Cardboard>("Cardboard", 1145),
        examinable<Sniper>("Sniper", 1021),
        examinable<Pencil>("Pencil", 1127),
        examinable<Driver>("Driver", 1163),
        examinable<SmartPhone>("SmartPhone", 1043),
        examinable<Remocon>("Remocon", 1034),
        layer<GameButton6>("GameButton6"),
        layer<GameMachine6>("GameMachine6"),
        layer<TvBoard5>("TvBoard5"),
        layer<TvBoardLeft5>("TvBoardLeft5"),
        {"Door6", nullptr, [] { return Door6::create(); }},
        layer<Aquarium7>("Aquarium7"),
        layer<BananaBoat20>("BananaBoat20"),
        layer<Bar20>("Bar20"),
        layer<BarBell20>("BarBell20"),
        layer<BarWaiter20>("BarWaiter20"),
        layer<BathTab8>("BathTab8"),
        layer<BathTabFloor12>("BathTabFloor12"),
        layer<Bathrobe12>("Bathrobe12"),
        layer<BeachChair20>("BeachChair20"),
        layer<BeachChair9>("BeachChair9"),
        layer<BeachChairTag20>("BeachChairTag20"),
        layer<BeachView19>("BeachView19"),
        layer<Bed10>("Bed10"),
        layer<BedDrawerLeft10>("BedDrawerLeft10"),
        layer<BedDrawerLeftInputTop10>("BedDrawerLeftInputTop10"),
        layer<BedDrawerRight10>("BedDrawerRight10"),
        layer<BedDrawerViewLeft10>("BedDrawerViewLeft10"),
        layer<BedDrawerViewRight10>("BedDrawerViewRight10"),
        layer<Bell9>("Bell9"),
        layer<BicyleCage16>("BicyleCage16"),
        layer<BicyleSaddle16>("BicyleSaddle16"),
        layer<BicyleTire16>("BicyleTire16"),
        layer<BikeInput16>("BikeInput16"),
        layer<BikeSign16>("BikeSign16"),
        layer<Blind12>("Blind12"),
        layer<BlindBinoculars12>("BlindBinoculars12"),
        layer<BlindLeft10>("BlindLeft10"),
        layer<BlindLeftView10>("BlindLeftView10"),
        layer<BlindRight10>("BlindRight10"),
        layer<BlindRightView10>("BlindRightView10"),
        layer<Boat18>("Boat18"),
        layer<BoatBox18>("BoatBox18"),
        layer<BoatBoxInput18>("BoatBoxInput18"),
        layer<BoatSea18>("BoatSea18"),
        layer<BoatYarn18>("BoatYarn18"),
        layer<BreadDish9>("BreadDish9"),
        layer<BusBag15>("BusBag15"),
        layer<BusStationSign15>("BusStationSign15"),
        layer<BusStationSignView15>("BusStationSignView15"),
        layer<CameraMan19>("CameraMan19"),
        layer<Cardboard14>("Cardboard14"),
        layer<Chair12>("Chair12"),
        layer<Chair17>("Chair17"),
        layer<CoolerBox19>("CoolerBox19"),
        layer<CoolerBoxInput14>("CoolerBoxInput14"),
        layer<CoolerBoxRed20>("CoolerBoxRed20"),
        layer<CoolerBoxRedInput20>("CoolerBoxRedInput20"),
        layer<Cottage18>("Cottage18"),
        layer<CottageKey18>("CottageKey18"),
        layer<Diver20>("Diver20"),
        layer<Door7>("Door7"),
        layer<ElephantFoot14>("ElephantFoot14"),
        layer<Faucet8>("Faucet8"),
        layer<Fireplace7>("Fireplace7"),
        layer<FireplaceView7>("FireplaceView7"),
        layer<GuitarCase20>("GuitarCase20"),
        layer<GuitarCaseInput20>("GuitarCaseInput20"),
        layer<Hammock17>("Hammock17"),
        layer<Hand17>("Hand17"),
        layer<HeartBox20>("HeartBox20"),
        layer<HeelFloor19>("HeelFloor19"),
        layer<HostTable17>("HostTable17"),
        layer<HostView17>("HostView17"),
        layer<MenuSign17>("MenuSign17"),
        layer<MenuSign18>("MenuSign18"),
        layer<MoleHand15>("MoleHand15"),
        layer<Parasol12>("Parasol12"),
        layer<Parasol20>("Parasol20"),
        layer<Parasol9>("Parasol9"),
        layer<ParasolPug20>("ParasolPug20"),
        layer<ParasolUkiwa20>("ParasolUkiwa20"),
        layer<PitchingMachine18>("PitchingMachine18"),
        layer<Pug7>("Pug7"),
        layer<PugView15>("PugView15"),
        layer<Radio20>("Radio20"),
        layer<RadioInput20>("RadioInput20"),
        layer<Safer18>("Safer18"),
        layer<SandFloor20>("SandFloor20"),
        layer<SantaView17>("SantaView17"),
        layer<SuitcaseBench15>("SuitcaseBench15"),
        layer<SuitcaseBenchInput15>("SuitcaseBenchInput15"),
        layer<SuitcaseDiver20>("SuitcaseDiver20"),
        layer<SuitcaseDiverInput20>("SuitcaseDiverInput20"),
        layer<SuitcaseMan7>("SuitcaseMan7"),
        layer<SuitcaseManInput7>("SuitcaseManInput7"),
        layer<SuitcaseVenue17>("SuitcaseVenue17"),
        layer<SuitcaseVenueInput17>("SuitcaseVenueInput17"),
        layer<SuitcaseYellow14>("SuitcaseYellow14"),
        layer<SuitcaseYellowInput14>("SuitcaseYellowInput14"),
        layer<SuitcaseYellowMan14>("SuitcaseYellowMan14"),
        layer<SuitcaseYellowManInput14>("SuitcaseYellowManInput14"),
        layer<Surfboard18>("Surfboard18"),
        layer<Table18>("Table18"),
        layer<TableBell18>("TableBell18"),
        layer<TelephoneBoxKey15>("TelephoneBoxKey15"),
        layer<Toaster10>("Toaster10"),
        layer<Toolbox15>("Toolbox15"),
        layer<ToolboxInput15>("ToolboxInput15"),
        layer<ToolboxSand17>("ToolboxSand17"),
        layer<ToothBrush12>("ToothBrush12"),
        layer<TrashInput14>("TrashInput14"),
        layer<TvBoardBooks9>("TvBoardBooks9"),
        layer<TvBoardBooksBroken9>("TvBoardBooksBroken9"),
        layer<TvBoardCenter9>("TvBoardCenter9"),
        layer<TvBoardCenterInput9>("TvBoardCenterInput9"),
        layer<TvBoardKey9>("TvBoardKey9"),
        layer<TvBoardLeft9>("TvBoardLeft9"),
        layer<TvBoardLeftInput5>("TvBoardLeftInput5"),
        layer<TvBoardRight9>("TvBoardRight9"),
        layer<TvBoardRightInput9>("TvBoardRightInput9"),
        layer<Ukiwa18>("Ukiwa18"),
        layer<Venue17>("Venue17"),
        layer<WaiterHand18>("WaiterHand18"),
        layer<Washbasin8>("Washbasin8"),
        layer<WashbasinAirpomp12>("WashbasinAirpomp12"),
        layer<WashbasinGlass12>("WashbasinGlass12"),
        layer<WashbasinKey12>("WashbasinKey12"),
        layer<WashbasinLeft12>("WashbasinLeft12"),
        layer<WashbasinLeft8>("WashbasinLeft8"),
        layer<WashbasinRight12>("WashbasinRight12"),
        layer<WomanFoot20>("WomanFoot20"),
        layer<WomanMap15>("WomanMap15"),
        {"FrameLayer", Constants::FrameLayer::NAME,
         [] { return FrameLayer::createWithText(FrameLayer::YES_NO, "text", FrameLayer::fileName::HINT); }},
        {"TitleScene", Constants::TitleScene::NAME, [] { return TitleScene::create(); }},
        {"SplashScene", Constants::SplashScene::NAME, [] { return SplashScene::create(); }},
        {"ClearScene", Constants::ClearScene::NAME, [] { return ClearScene::create(); }},
        {"CreditScene", Constants::CreditScene::NAME, [] { return CreditScene::create(); }},
        {"BonusScene", "BonusScene.csb", [] { return BonusScene::create(); }},
        layer<BonusLayer>("BonusLayer"),
        layer<DangoPuzzle>("DangoPuzzle"),
        layer<KeyBoardLayer>("KeyBoardLayer"),
        layer<LineAt>("LineAt"),
        layer<ResultLayer>("ResultLayer"),
    };
    // One entry per level, from 1 up to and including MAX_LEVEL, the same range as the names
    // inside lineLevel(), so at() stays within bounds. They are appended after the fixed entries,
    // and the tests run the list in order, so the stored level changes only once the fixed entries
    // have been built.
    for (int n = 1; n <= DrawObjGame::MAX_LEVEL; ++n) list.push_back(lineLevel(n));
    // The same for the crab levels, with the bounds crabLevel() uses for its names. The order of
    // these two loops does not matter to either game, as each writes its own key.
    for (int n = 1; n <= YadokariWalk::MAX_LEVEL; ++n) list.push_back(crabLevel(n));
    // Comes last, but could stand anywhere: the boards are read by file name and depend on no
    // stored level.
    addBoards(list);
    return list;
}

// Builds each class in the table once per entry, with the play scene up, and fails any that
// returns null or logs a lookup that found nothing. This goes beyond loading the file: create()
// runs the class's own set-up, so a node renamed in the scene file but not in the class is caught
// here.
TEST_F(SceneFilesTest, EveryLayerClassBuildsWithEveryNode) {
    GameScene* game = play();
    // ASSERT ends the test here if the play scene could not be made. Going on would run hundreds
    // of builds without the scene they are meant to be built under and bury the real cause in
    // follow-up failures.
    ASSERT_NE(game, nullptr);
    // Has to run before the loop, whose first clear would wipe what the play scene logged while it
    // was built. The scene has no entry in the table, so this is the one place in this test where
    // its own nodes are checked.
    EXPECT_FALSE(loggedMissing());
    // The temporary vector returned by builders() is kept alive by the range-for until the loop
    // ends, so the reference to each entry stays valid. Entries run in list order, which matters
    // only for the ones that write a level key.
    for (const Builder& builder : builders()) {
        // Names the entry in each failure of this round. The level entries of one game share a
        // name, so for them the trace tells the game and the logged line has to tell the rest; the
        // board entries carry their file name.
        SCOPED_TRACE(builder.name);
        // Gives each entry an empty log, so that a bad lookup is charged to the class that made it
        // and not to the ones built after it.
        engine::Log::clear();
        // The pointer is only compared with null and is not kept or added to the scene, so this
        // covers creation and not what a layer does once it is shown. EXPECT lets the loop go on
        // after a failure, so one run lists all the classes that cannot be built.
        EXPECT_NE(builder.build(), nullptr);
        // A non-null layer says nothing about the nodes it looked up, so the log is checked as
        // well. When the file itself is absent both checks can fail for the same entry; the logged
        // line is the one that tells why.
        EXPECT_FALSE(loggedMissing());
    }
}

// Compares the two sides by name only: the files found in the resource tree against the files
// named in the table. No layer is built and no play scene is started. It catches a scene file that
// was added without an entry in the table, which the other tests would let through.
TEST_F(SceneFilesTest, EveryShippedSceneFileHasAClassThatBuildsIt) {
    // Starts with the play scene's file because the fixture builds that scene and the table has no
    // entry for it. Without this first element GameScene.csb would be reported as a file that
    // nothing reads. A set is used because several entries may name the same file, and each name
    // must count once for the size comparison at the end.
    std::set<std::string> built = {Constants::GameScene::NAME};
    for (const Builder& builder : builders()) {
        // Entries with a null file are skipped, since making a std::string from a null pointer is
        // undefined behaviour. Such an entry adds nothing to the comparison. Door6 shows both
        // forms: the entry with nullptr is passed over here, while the one made by layer<Door6>()
        // supplies the file name.
        if (builder.file) built.insert(builder.file);
    }
    int count = 0;
    // The same walk as in the loading test, over the source tree and all its subfolders, so both
    // tests look at the same set of files.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(TARNWICK_SOURCE_DIR) + "/res")) {
        if (entry.path().extension() != ".csb") continue;
        // Counts each file found, including one whose name was already seen in another folder. The
        // set holds a name once only, so such a pair adds 2 here and 1 there, which is what lets
        // the size comparison notice it.
        ++count;
        // Looks the file up by its bare name, the same form the table uses, so the folder plays no
        // part in the match. count() on a set gives 0 or 1. Each file without an entry gives its
        // own failure with its full path, and the loop goes on to the next.
        EXPECT_TRUE(built.count(entry.path().filename().string()))
            << entry.path() << ": add the class that reads it to the builders";
    }
    // Covers the opposite direction from the loop. If the table names 400 files and 399 of them
    // are shipped, each shipped one passes the lookup, yet 399 is not 400 and the test fails. The
    // failure shows only the two numbers; the class whose file is absent is named by the test that
    // runs the builders. The cast avoids comparing a signed with an unsigned number.
    EXPECT_EQ(static_cast<size_t>(count), built.size()) << "every named file is shipped exactly once";
}

// Takes the files away on purpose and checks both halves of what should follow: create() returns
// null and logs the file name, and the scene takes the null without adding a layer. The other
// tests lean on the first half, since they tell a bad build by its null result and its log.
TEST_F(SceneFilesTest, AMissingSceneFileFailsTheLayerWithALineNamingIt) {
    // The play scene has to be up before the search paths are emptied, as it is built from a scene
    // file itself and could not be loaded afterwards.
    GameScene* game = play();
    // Bound as a reference, so the next call changes the shared instance that the scene reader's
    // lookups go through and not a copy of it.
    auto& files = engine::FileUtils::getInstance();
    // With no search path a bare file name leads nowhere, which makes a shipped file behave as if
    // it were absent. Nothing on disk is touched, and the same trick would do for another layer
    // class; OverThere21 just has to be one that loads normally, as the test over the table
    // confirms.
    files.setSearchPaths({});
    // Cleared after play() and before the creation, so that the file name found below can only
    // come from the failed attempt and not from something logged while the scene was being set up.
    engine::Log::clear();
    EXPECT_EQ(OverThere21::create(), nullptr);
    // Looks for the file name alone and leaves the rest of the wording open, so the message can be
    // rephrased without breaking this test. loggedMissing() is not used here, because it would
    // record a failure for the very line this test wants to see.
    EXPECT_TRUE(engine::Log::contains("OverThere21.csb"));
    // The search paths are still empty, so this second create() gives null again and that null is
    // what showNextLayer() receives. It is called on the layer in front, the way one object layer
    // opens the next during play, and has to get through the call without dereferencing its
    // argument.
    game->getCurrentObjectLayer()->showNextLayer(OverThere21::create());
    // The play scene starts with a single object layer, so 1 means that nothing was pushed; a null
    // that had been stored would make it 2. Checking the size rather than the top layer catches a
    // null entry directly, before any later code would use it.
    EXPECT_EQ(game->getObjectLayers().size(), 1u) << "a null layer is never pushed";
}

}  // namespace
}  // namespace playtest
