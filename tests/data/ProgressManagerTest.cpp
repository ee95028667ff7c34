// Conditions, giving a hint and the two resets.
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "minigames/TowerOfHanoi.h"

#include "DataFixture.h"

using datatest::DataTest;
using datatest::HintRow;

namespace {
class Progress : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        writeProgressDefaults({{3001, "3001", "isOpen"}, {3002, "1002", "isGet"}, {3003, "2001", "isComplate"}});
        enterPlayScene();
        auto& hooks = DataHooks::getInstance();
        hooks.giveLayerHint = [this] { return layerHasHint; };
        hooks.showHintView = [this](Hint* hint) { shown.push_back(hint->getHintId()); };
        hooks.clearMiniGameChoice = [this] { ++miniGameCleared; };
        hooks.setConcentPlace = [this](const std::string& place) { concentPlaces.push_back(place); };
    }
    static ProgressManager* progress() { return ProgressManager::getInstance(); }
    static ItemManager* items() { return ItemManager::getInstance(); }

    bool layerHasHint = false;
    std::vector<int> shown;
    int miniGameCleared = 0;
    std::vector<std::string> concentPlaces;
};
}  // namespace

TEST_F(Progress, CompletingAConditionIsOnTheDeviceWhenTheCallReturns) {
    items()->getItem(ItemIds::EFFECTOR)->obtainItem();
    progress()->complateCondition(ConditionIds::EFFECTOR_GAME_SOLVED);
    EXPECT_TRUE(progress()->getCondition(ConditionIds::EFFECTOR_GAME_SOLVED)->isComplate());
    EXPECT_FALSE(progress()->getCondition(ConditionIds::DANGO_TUTORIAL_SEEN)->isComplate());
    EXPECT_NE(saved("Condition.csv").find("\n2005,1\n"), std::string::npos);
    EXPECT_NE(saved("Item.csv").find("\n1001,1,0\n"), std::string::npos);
    EXPECT_EQ(progress()->getCondition(ConditionIds::EFFECTOR_GAME_SOLVED),
              progress()->getCondition(ConditionIds::EFFECTOR_GAME_SOLVED));
}

TEST_F(Progress, RecordsOutsideTheListsAreLoggedAndReadAsMissingRows) {
    engine::Log::clear();
    Condition* outside = progress()->getCondition(2300);
    EXPECT_TRUE(outside->isComplate());
    EXPECT_TRUE(engine::Log::contains("condition 2300 is not in the condition list"));
    EXPECT_TRUE(progress()->getCondition(2000)->isComplate());
    Item* item = items()->getItem(1000);
    EXPECT_TRUE(item->isGet());
    EXPECT_TRUE(engine::Log::contains("item 1000 is not in the item list"));
    EXPECT_TRUE(items()->getItem(1211)->isUse());
    EXPECT_FALSE(items()->getItem(ItemIds::HAMMOCK_FLOWER)->isUse());
}

TEST_F(Progress, TheHintButtonMarksShowsAndSavesTheCurrentHint) {
    progress()->provideIncentive();
    EXPECT_EQ(shown, std::vector<int>{3001});
    EXPECT_TRUE(Hint::createWithId("3001")->isOpen());
    EXPECT_NE(saved("Hint_English.csv").find("\n3001,hint 3001,3001,isOpen,1,"), std::string::npos);
    EXPECT_TRUE(savedExists("Item.csv"));
    EXPECT_TRUE(savedExists("Condition.csv"));

    // 3001 is passed by its own number now; 3002 stays until item 1002 is picked up.
    progress()->provideIncentive();
    progress()->provideIncentive();
    EXPECT_EQ(shown, (std::vector<int>{3001, 3002, 3002}));
}

TEST_F(Progress, ALayerWithItsOwnHintChangesNoTable) {
    layerHasHint = true;
    progress()->provideIncentive();
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(savedExists("Hint_English.csv"));
    EXPECT_FALSE(Hint::createWithId("3001")->isOpen());
}

TEST_F(Progress, OffThePlaySceneTheHintRequestIsLoggedAndIgnored) {
    DataHooks::getInstance().isPlaySceneRunning = [] { return false; };
    engine::Log::clear();
    progress()->provideIncentive();
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(engine::Log::contains("ProgressManager::provideIncentive: ignored"));
    EXPECT_FALSE(savedExists("Hint_English.csv"));
    DataHooks::destroyInstance();
    progress()->provideIncentive();
    EXPECT_FALSE(savedExists("Hint_English.csv"));
}

TEST_F(Progress, WithoutAHintToGiveNothingIsMarkedOrSaved) {
    writeDefault("Hint_English.csv", datatest::hintTable({{3036, "1001", "isGet"}}));
    progress()->provideIncentive();
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(savedExists("Hint_English.csv"));
}

TEST_F(Progress, ANewGameClearsProgressAndClassStateButKeepsSettings) {
    writeDefault("DangoPuzzle.csv", "id,clear,hint\n1,1,1\n2,1,0\n300,1,1\n301,1,1");
    writeDefault("Hint_Japanese.csv", datatest::hintTable({{3001, "1001", "isGet"}}));
    auto& store = engine::UserDefault::getInstance();
    DataManager::getInstance()->saveBgmVolume(0);
    store.setBoolForKey("Memo", true);
    store.setStringForKey("Language", "Traditional");
    store.setBoolForKey("TowerOfHanoi3", true);
    store.setIntegerForKey("YadokariWalk", 7);
    store.setIntegerForKey("DrawObjGame", 9);
    for (int id = 1001; id <= 1210; ++id) items()->getItem(id)->obtainItem();
    items()->getItem(ItemIds::HAMMER)->use();
    for (int id = 2001; id <= 2245; ++id) progress()->getCondition(id)->complate();
    Hint::createWithId("3002")->releaseHint();
    CsvData* japanese = CsvManager::getInstance()->getCsvData("Hint_Japanese.csv");
    japanese->setValue("3001", "isOpen", "1");
    TableView1::WaiterPosition = "Counter";
    Restaurant13::WaiterPosition = "Counter";
    Camera14::Pose = 3;
    BlueBoxMeter24::count = 5;
    CounterJuiceInput::currentBarList = {1, 2, 3, 1};
    CounterJuice21::currentBarList = {3, 3, 3, 3};
    ClockView10::BatteryList = {true, true};
    TowerOfHanoi::ClearFlg = true;

    progress()->resetAllData();

    for (int id = 1001; id <= 1210; ++id) {
        EXPECT_FALSE(items()->getItem(id)->isGet()) << id;
        EXPECT_FALSE(items()->getItem(id)->isUse()) << id;
    }
    for (int id = 2001; id <= 2245; ++id) EXPECT_FALSE(progress()->getCondition(id)->isComplate()) << id;
    EXPECT_FALSE(Hint::createWithId("3002")->isOpen());
    EXPECT_EQ(japanese->getValue("3001", "isOpen"), "1");
    EXPECT_EQ(TableView1::WaiterPosition, "Over");
    EXPECT_EQ(Restaurant13::WaiterPosition, "Center");
    EXPECT_EQ(Camera14::Pose, 0);
    EXPECT_EQ(BlueBoxMeter24::count, 0);
    EXPECT_EQ(CounterJuiceInput::currentBarList, CounterJuiceInput::DEFAULT_BAR_LIST);
    EXPECT_EQ(CounterJuice21::currentBarList, CounterJuice21::DEFAULT_BAR_LIST);
    EXPECT_EQ(ClockView10::BatteryList, (std::vector<bool>{false, false}));
    EXPECT_TRUE(TowerOfHanoi::ClearFlg);
    TowerOfHanoi::ClearFlg = false;
    EXPECT_EQ(miniGameCleared, 1);
    EXPECT_EQ(concentPlaces, std::vector<std::string>{""});

    EXPECT_EQ(saved("DangoPuzzle.csv"), "id,clear,hint\n1,0,0\n2,0,0\n300,0,0\n301,1,1");
    EXPECT_EQ(saved("Condition.csv"), datatest::conditionTable());
    EXPECT_EQ(saved("Item.csv"), datatest::itemTable());

    // The store was flushed: a fresh read of the file sees the mini-game keys.
    engine::UserDefault::destroyInstance();
    auto& reread = engine::UserDefault::getInstance();
    for (int group = 1; group <= 4; ++group) EXPECT_FALSE(reread.getBoolForKey("TowerOfHanoi" + std::to_string(group)));
    EXPECT_EQ(reread.getIntegerForKey("YadokariWalk"), 1);
    EXPECT_EQ(reread.getIntegerForKey("DrawObjGame"), 1);
    EXPECT_EQ(reread.getIntegerForKey("bgm"), 0);
    EXPECT_TRUE(reread.getBoolForKey("Memo"));
    EXPECT_EQ(reread.getStringForKey("Language"), "Traditional");
}

TEST_F(Progress, ANewGameWithoutTheFrameworkHooksStillResetsTheData) {
    DataHooks::destroyInstance();
    progress()->getCondition(ConditionIds::TUTORIAL_DONE)->complate();
    engine::Log::clear();
    progress()->resetAllData();
    EXPECT_FALSE(progress()->getCondition(ConditionIds::TUTORIAL_DONE)->isComplate());
    EXPECT_TRUE(engine::Log::contains("no hook installed"));
    EXPECT_EQ(saved("Condition.csv"), datatest::conditionTable());
}

namespace {
struct BonusResetCase {
    int id;
    bool cleared;
};
class BonusReset : public Progress, public ::testing::WithParamInterface<BonusResetCase> {};
}  // namespace

TEST_P(BonusReset, ClearsOnlyTheBonusStage) {
    const int id = GetParam().id;
    const bool item = id < 2000;
    if (item) {
        items()->getItem(id)->obtainItem();
        items()->getItem(id)->use();
    } else {
        progress()->getCondition(id)->complate();
    }
    Hint::createWithId("3002")->releaseHint();
    progress()->resetGingerBread();
    bool set = item ? items()->getItem(id)->isGet() || items()->getItem(id)->isUse()
                    : progress()->getCondition(id)->isComplate();
    EXPECT_EQ(set, !GetParam().cleared) << id;
    EXPECT_TRUE(Hint::createWithId("3002")->isOpen());
    EXPECT_EQ(concentPlaces, std::vector<std::string>{""});
    EXPECT_TRUE(savedExists("Item.csv"));
    EXPECT_TRUE(savedExists("Condition.csv"));
}

INSTANTIATE_TEST_SUITE_P(
    Ids, BonusReset,
    ::testing::Values(BonusResetCase{1112, false}, BonusResetCase{1113, true}, BonusResetCase{1140, true},
                      BonusResetCase{1162, true}, BonusResetCase{1163, false}, BonusResetCase{1200, false},
                      BonusResetCase{1201, true}, BonusResetCase{1210, true}, BonusResetCase{2002, false},
                      BonusResetCase{2003, true}, BonusResetCase{2129, false}, BonusResetCase{2130, true},
                      BonusResetCase{2131, false}, BonusResetCase{2133, true}, BonusResetCase{2200, false},
                      BonusResetCase{2201, true}, BonusResetCase{2245, true}),
    [](const auto& info) { return std::to_string(info.param.id); });
