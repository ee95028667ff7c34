/*
 * Builds one ordered table of named reset functions and runs it from top to bottom. The rows come
 * in two kinds: those that call a class's own function, such as destroyInstance or seedDrift, and
 * those made by START_VALUE, which assign a value to a static member and can also compare the
 * member with it. A caller either runs the whole table through reset() or walks entries() to look
 * at single rows. The table itself holds no game state, only the functions that reach it, so
 * building it changes nothing.
 */
#include "app/StartState.h"

#include <string>

#include "app/AdManager.h"
#include "app/AppSettings.h"
#include "app/DownloadManager.h"
#include "chapters/beach/BoatBoxInput18.h"
#include "chapters/beach/CameraManBagInput19.h"
#include "chapters/beach/CoolerBoxInput19.h"
#include "chapters/beach/CoolerBoxRedInput20.h"
#include "chapters/beach/RadioInput20.h"
#include "chapters/beach/SantaBagInput17.h"
#include "chapters/beach/SuitcaseDiverInput20.h"
#include "chapters/beach/SuitcaseVenueInput17.h"
#include "chapters/beach/ToolboxSandInput17.h"
#include "chapters/day_town/BikeInput16.h"
#include "chapters/day_town/Camera14.h"
#include "chapters/day_town/FenceBoxInput16.h"
#include "chapters/day_town/GuitarCaseInput13.h"
#include "chapters/day_town/Restaurant13.h"
#include "chapters/day_town/SilverBagInput15.h"
#include "chapters/day_town/SuitcaseBenchInput15.h"
#include "chapters/day_town/SuitcaseYellowInput14.h"
#include "chapters/day_town/SuitcaseYellowManInput14.h"
#include "chapters/day_town/ToolboxInput15.h"
#include "chapters/evening_beach/CoolerBoxRedInput32.h"
#include "chapters/evening_beach/CottageInput30.h"
#include "chapters/evening_beach/GuitarCaseInput32.h"
#include "chapters/evening_hotel/BedDrawerLeftInputTop26.h"
#include "chapters/evening_hotel/BedDrawerRightInputCenter26.h"
#include "chapters/evening_hotel/TvBoardLeftInput25.h"
#include "chapters/evening_hotel/TvBoardRightInput25.h"
#include "chapters/evening_town/BlueBoxMeter24.h"
#include "chapters/evening_town/CounterJuice21.h"
#include "chapters/evening_town/IceCone22.h"
#include "chapters/evening_town/SuitcaseMapInput22.h"
#include "chapters/evening_town/ToolboxInput23.h"
#include "chapters/hotel_day/BedDrawerLeftInputTop10.h"
#include "chapters/hotel_day/Clock10.h"
#include "chapters/hotel_day/ClockView10.h"
#include "chapters/hotel_day/ToolboxInput11.h"
#include "chapters/hotel_night/DrawerClock6.h"
#include "chapters/hotel_night/SuitcaseManInput7.h"
#include "chapters/hotel_night/TvBoardLeftInput5.h"
#include "chapters/night_town/Counter1.h"
#include "chapters/night_town/CounterJuiceInput.h"
#include "chapters/night_town/GuitarCaseInput2.h"
#include "chapters/night_town/SuitcaseYellowInput1.h"
#include "chapters/night_town/TableRightInput1.h"
#include "chapters/night_town/TableView1.h"
#include "chapters/night_town/TrashInput2.h"
#include "chapters/night_town/TutorialInput.h"
#include "chapters/night_town/TutorialSentence.h"
#include "chapters/night_town/WhiteBoxInput4.h"
#include "chapters/night_town/WoodBagInput3.h"
#include "data/CsvManager.h"
#include "data/DataHooks.h"
#include "data/DataManager.h"
#include "data/ItemManager.h"
#include "data/MemoManager.h"
#include "data/ProgressManager.h"
#include "data/SentenceManager.h"
#include "data/TimeManager.h"
#include "framework/Animator.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/ObjectLayer.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"
#include "framework/TextureManager.h"
#include "minigames/DrawObjGame.h"
#include "minigames/TowerOfHanoi.h"
#include "minigames/YadokariWalk.h"

// A static member and the start value its definition gives it (the same expression).
#define START_VALUE(state, ...) \
    Entry { #state, [] { state = __VA_ARGS__; }, [] { return state == __VA_ARGS__; } }

// The table is a static local: it is built on the first call, and later calls return the same
// vector, so references to its rows stay valid until the process ends. Building it does not run
// the resets, and the start values are read when a row's function is called, not when the row is
// made. The third field is an empty std::function in the rows that pass nullptr, and calling an
// empty one throws std::bad_function_call, so test it before use. That covers the seedDrift row as
// well as the singletons.
const std::vector<StartState::Entry>& StartState::entries() {
    // START_VALUE turns its first argument into the row's name, so START_VALUE(Camera14::Pose, 0)
    // gives the name "Camera14::Pose", a reset that assigns 0 and a check that compares with 0.
    // The value is variadic because the preprocessor splits at the comma in
    // std::vector<bool>{false, false}; __VA_ARGS__ joins the pieces again. A member listed this
    // way needs an assignment and an == that accept the value, and must be accessible from this
    // function. Put a new singleton in the first block and a new value in the second, since
    // position decides when a row runs.
    static const std::vector<Entry> ENTRIES = {
        {"framework/SceneManager.cpp: instance", &SceneManager::destroyInstance, nullptr},
        {"app/DownloadManager.cpp: s_instance", &DownloadManager::destroyInstance, nullptr},
        {"app/AdManager.cpp: s_instance", &AdManager::destroyInstance, nullptr},
        {"framework/Animator.cpp: instance", &Animator::destroyInstance, nullptr},
        {"framework/TextureManager.cpp: instance", &TextureManager::destroyInstance, nullptr},
        {"framework/SoundManager.cpp: instance", &SoundManager::destroyInstance, nullptr},
        {"framework/GameManager.cpp: instance", &GameManager::destroyInstance, nullptr},
        {"data/DataHooks.cpp: instance", &DataHooks::destroyInstance, nullptr},
        {"data/ProgressManager.cpp: instance", &ProgressManager::destroyInstance, nullptr},
        {"data/ItemManager.cpp: instance", &ItemManager::destroyInstance, nullptr},
        {"SentenceManager::game", &SentenceManager::destroyInstance, nullptr},
        {"data/MemoManager.cpp: instance", &MemoManager::destroyInstance, nullptr},
        {"data/DataManager.cpp: instance", &DataManager::destroyInstance, nullptr},
        {"data/TimeManager.cpp: instance", &TimeManager::destroyInstance, nullptr},
        {"data/CsvManager.cpp: instance", &CsvManager::destroyInstance, nullptr},
        {"app/AppSettings.cpp: s_instance", &AppSettings::destroyInstance, nullptr},

        {"framework/ObjectLayer.cpp: driftRandom()::generator", &ObjectLayer::seedDrift, nullptr},
        START_VALUE(GameManager::isTouch, false),
        START_VALUE(GameScene::miniGame, 0),
        START_VALUE(Counter1::currentBarList, Counter1::DEFAULT_BAR_LIST),
        START_VALUE(CounterJuiceInput::currentBarList, CounterJuiceInput::DEFAULT_BAR_LIST),
        START_VALUE(GuitarCaseInput2::currentPasswords, GuitarCaseInput2::DEFAULT_PASSWORDS),
        START_VALUE(SuitcaseYellowInput1::currentBarList, SuitcaseYellowInput1::DEFAULT_BAR_LIST),
        START_VALUE(TableRightInput1::currentBarList, TableRightInput1::DEFAULT_BAR_LIST),
        START_VALUE(TableView1::WaiterPosition, TableView1::CENTER),
        START_VALUE(TrashInput2::currentBarList, TrashInput2::DEFAULT_BAR_LIST),
        START_VALUE(TutorialInput::currentBarList, TutorialInput::DEFAULT_BAR_LIST),
        START_VALUE(TutorialSentence::count, 0),
        START_VALUE(WhiteBoxInput4::currentBarList, WhiteBoxInput4::DEFAULT_BAR_LIST),
        START_VALUE(WoodBagInput3::currentBarList, WoodBagInput3::DEFAULT_BAR_LIST),
        START_VALUE(DrawerClock6::currentBarList, DrawerClock6::DEFAULT_BAR_LIST),
        START_VALUE(SuitcaseManInput7::currentPasswords, SuitcaseManInput7::DEFAULT_PASSWORDS),
        START_VALUE(TvBoardLeftInput5::currentPassword, TvBoardLeftInput5::DEFAULT_PASSWORDS),
        START_VALUE(BedDrawerLeftInputTop10::currentPasswords, BedDrawerLeftInputTop10::DEFAULT_PASSWORDS),
        START_VALUE(Clock10::currentLongNeedleAngle, Clock10::DEFAULT_LONG_NEEDLE_ANGLE),
        START_VALUE(Clock10::currentShortNeedleAngle, Clock10::DEFAULT_SHORT_NEEDLE_ANGLE),
        START_VALUE(ClockView10::BatteryList, std::vector<bool>{false, false}),
        START_VALUE(ToolboxInput11::currentBarList, ToolboxInput11::DEFAULT_BAR_LIST),
        START_VALUE(BikeInput16::currentPassword, BikeInput16::DEFAULT_PASSWORDS),
        START_VALUE(Camera14::Pose, 0),
        START_VALUE(FenceBoxInput16::currentBarList, FenceBoxInput16::DEFAULT_BAR_LIST),
        START_VALUE(GuitarCaseInput13::currentBarList, GuitarCaseInput13::DEFAULT_BAR_LIST),
        START_VALUE(Restaurant13::WaiterPosition, Restaurant13::CENTER),
        START_VALUE(SilverBagInput15::currentBarList, SilverBagInput15::DEFAULT_BAR_LIST),
        START_VALUE(SuitcaseBenchInput15::currentPasswords, SuitcaseBenchInput15::DEFAULT_PASSWORDS),
        START_VALUE(SuitcaseYellowInput14::currentBarList, SuitcaseYellowInput14::DEFAULT_BAR_LIST),
        START_VALUE(SuitcaseYellowManInput14::currentBarList, SuitcaseYellowManInput14::DEFAULT_BAR_LIST),
        START_VALUE(ToolboxInput15::currentPasswords, ToolboxInput15::DEFAULT_PASSWORDS),
        START_VALUE(BoatBoxInput18::currentPasswords, BoatBoxInput18::DEFAULT_PASSWORDS),
        START_VALUE(CameraManBagInput19::currentPasswords, CameraManBagInput19::DEFAULT_PASSWORDS),
        START_VALUE(CoolerBoxInput19::currentPasswords, CoolerBoxInput19::DEFAULT_PASSWORDS),
        START_VALUE(CoolerBoxRedInput20::currentBarList, CoolerBoxRedInput20::DEFAULT_BAR_LIST),
        START_VALUE(RadioInput20::currentBarList, RadioInput20::DEFAULT_BAR_LIST),
        START_VALUE(SantaBagInput17::currentBarList, SantaBagInput17::DEFAULT_BAR_LIST),
        START_VALUE(SuitcaseDiverInput20::currentBarList, SuitcaseDiverInput20::DEFAULT_BAR_LIST),
        START_VALUE(SuitcaseVenueInput17::currentBarList, SuitcaseVenueInput17::DEFAULT_BAR_LIST),
        START_VALUE(ToolboxSandInput17::currentBarList, ToolboxSandInput17::DEFAULT_BAR_LIST),
        START_VALUE(BlueBoxMeter24::ClearFlg, false),
        START_VALUE(BlueBoxMeter24::count, 0),
        START_VALUE(BlueBoxMeter24::currentBarList, BlueBoxMeter24::DEFAULT_BAR_LIST),
        START_VALUE(CounterJuice21::currentBarList, CounterJuice21::DEFAULT_BAR_LIST),
        START_VALUE(IceCone22::currentBarList, IceCone22::DEFAULT_BAR_LIST),
        START_VALUE(SuitcaseMapInput22::currentBarList, SuitcaseMapInput22::DEFAULT_BAR_LIST),
        START_VALUE(ToolboxInput23::currentPasswords, ToolboxInput23::DEFAULT_PASSWORDS),
        START_VALUE(BedDrawerLeftInputTop26::currentBarList, BedDrawerLeftInputTop26::DEFAULT_BAR_LIST),
        START_VALUE(BedDrawerRightInputCenter26::currentBarList, BedDrawerRightInputCenter26::DEFAULT_BAR_LIST),
        START_VALUE(TvBoardLeftInput25::currentPasswords, TvBoardLeftInput25::DEFAULT_PASSWORDS),
        START_VALUE(TvBoardRightInput25::currentBarList, TvBoardRightInput25::DEFAULT_BAR_LIST),
        START_VALUE(CoolerBoxRedInput32::currentBarList, CoolerBoxRedInput32::DEFAULT_BAR_LIST),
        START_VALUE(CottageInput30::currentPasswords, CottageInput30::DEFAULT_PASSWORDS),
        START_VALUE(GuitarCaseInput32::currentBarList, GuitarCaseInput32::DEFAULT_BAR_LIST),
        START_VALUE(DrawObjGame::ClearFlg, false),
        START_VALUE(TowerOfHanoi::ClearFlg, false),
        START_VALUE(YadokariWalk::ClearFlg, false),
    };
    // Handing out a reference spares a copy of the rows and their std::function objects, and lets
    // reset() and a caller that checks the rows work on the same list. It is const, so a caller
    // can run a row but not add, remove or reorder any.
    return ENTRIES;
}

#undef START_VALUE

// Runs each row without asking atStart first, so a state that already holds its start value is
// simply set again and calling this twice in a row is allowed. As the launch also runs it in a new
// process, a destroyInstance in the table has to cope with an instance that was never made. Scenes
// and managers obtained before the call must not be used after it, because their owners are
// dropped here.
void StartState::reset() {
    // entry.reset is the row's std::function, not this static method, so the call does not
    // recurse. The order of the vector is the order of the work: SceneManager goes while Animator,
    // SoundManager and the data managers still stand, and the plain values follow once the
    // singleton rows are done. If teardown of a layer wrote to a listed flag, the later row would
    // still put it back; with the blocks swapped, that write would survive the reset.
    for (const Entry& entry : entries()) entry.reset();
}
