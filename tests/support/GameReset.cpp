#include "support/GameReset.h"

#include <cstdlib>

#include "app/AdManager.h"
#include "app/AppSettings.h"
#include "app/DownloadManager.h"
#include "chapters/day_town/Camera14.h"
#include "chapters/day_town/Restaurant13.h"
#include "chapters/evening_town/BlueBoxMeter24.h"
#include "chapters/evening_town/CounterJuice21.h"
#include "chapters/hotel_day/ClockView10.h"
#include "chapters/hotel_night/DrawerClock6.h"
#include "chapters/hotel_night/SuitcaseManInput7.h"
#include "chapters/hotel_night/TvBoardLeftInput5.h"
#include "chapters/night_town/CounterJuiceInput.h"
#include "chapters/night_town/Counter1.h"
#include "chapters/night_town/GuitarCaseInput2.h"
#include "chapters/night_town/SuitcaseYellowInput1.h"
#include "chapters/night_town/TableRightInput1.h"
#include "chapters/night_town/TrashInput2.h"
#include "chapters/night_town/TutorialInput.h"
#include "chapters/night_town/WhiteBoxInput4.h"
#include "chapters/night_town/WoodBagInput3.h"
#include "chapters/night_town/TableView1.h"
#include "chapters/night_town/TutorialSentence.h"
#include "data/CsvManager.h"
#include "data/DataHooks.h"
#include "data/DataManager.h"
#include "data/ItemManager.h"
#include "data/MemoManager.h"
#include "data/ProgressManager.h"
#include "data/SentenceManager.h"
#include "data/TimeManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/testing/Driver.h"
#include "framework/Animator.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"
#include "framework/TextureManager.h"
#include "minigames/DrawObjGame.h"
#include "minigames/TowerOfHanoi.h"
#include "minigames/YadokariWalk.h"

namespace testsupport {

void resetGame() {
    // The scene first, and the scene manager's own hold on it, while every manager its layers
    // reach on the way out still exists.
    engine::Director::destroyInstance();
    SceneManager::destroyInstance();
    engine::AutoreleasePool::getInstance().clear();

    DownloadManager::destroyInstance();
    AdManager::destroyInstance();
    Animator::destroyInstance();
    TextureManager::destroyInstance();
    SoundManager::destroyInstance();
    GameManager::destroyInstance();
    DataHooks::destroyInstance();
    ProgressManager::destroyInstance();
    ItemManager::destroyInstance();
    SentenceManager::destroyInstance();
    MemoManager::destroyInstance();
    DataManager::destroyInstance();
    TimeManager::destroyInstance();
    CsvManager::destroyInstance();
    AppSettings::destroyInstance();
    engine::AutoreleasePool::getInstance().clear();

    GameManager::isTouch = false;
    GameScene::miniGame = 0;
    TableView1::WaiterPosition = "Center";
    Restaurant13::WaiterPosition = "Center";
    Camera14::Pose = 0;
    BlueBoxMeter24::count = 0;
    BlueBoxMeter24::ClearFlg = false;
    CounterJuiceInput::currentBarList = CounterJuiceInput::DEFAULT_BAR_LIST;
    CounterJuice21::currentBarList = CounterJuice21::DEFAULT_BAR_LIST;
    // The other locks' states as a fresh program has them (a new game keeps them).
    TrashInput2::currentBarList = TrashInput2::DEFAULT_BAR_LIST;
    WoodBagInput3::currentBarList = WoodBagInput3::DEFAULT_BAR_LIST;
    WhiteBoxInput4::currentBarList = WhiteBoxInput4::DEFAULT_BAR_LIST;
    SuitcaseYellowInput1::currentBarList = SuitcaseYellowInput1::DEFAULT_BAR_LIST;
    TableRightInput1::currentBarList = TableRightInput1::DEFAULT_BAR_LIST;
    TutorialInput::currentBarList = TutorialInput::DEFAULT_BAR_LIST;
    Counter1::currentBarList = Counter1::DEFAULT_BAR_LIST;
    DrawerClock6::currentBarList = DrawerClock6::DEFAULT_BAR_LIST;
    GuitarCaseInput2::currentPasswords = GuitarCaseInput2::DEFAULT_PASSWORDS;
    TvBoardLeftInput5::currentPassword = TvBoardLeftInput5::DEFAULT_PASSWORDS;
    SuitcaseManInput7::currentPasswords = SuitcaseManInput7::DEFAULT_PASSWORDS;
    ClockView10::BatteryList = {false, false};
    TutorialSentence::count = 0;
    TowerOfHanoi::ClearFlg = false;
    DrawObjGame::ClearFlg = false;
    YadokariWalk::ClearFlg = false;

    engine::Driver::resetEngine();
    // The random state of a fresh process, as the host seeds every run: a shuffled board comes out
    // the same whatever ran before.
    std::srand(1);
}

}  // namespace testsupport
