#include "DataFixture.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

using datatest::DataTest;

namespace {
struct NameCase {
    int type;
    const char* name;
};
class ItemPicture : public DataTest, public ::testing::WithParamInterface<NameCase> {};
}  // namespace

TEST_P(ItemPicture, FixedNamesByItem) {
    writeProgressDefaults({});
    EXPECT_EQ(ItemManager::getInstance()->getItemFileName(GetParam().type), GetParam().name) << GetParam().type;
}

INSTANTIATE_TEST_SUITE_P(
    Ids, ItemPicture,
    ::testing::Values(NameCase{0, "ERROR"}, NameCase{1001, "Effector.png"}, NameCase{1024, "EmptyPaper.png"},
                      NameCase{1025, ""}, NameCase{1026, "Ink.png"}, NameCase{1042, "NetFish.png"},
                      NameCase{1044, "Book.png"}, NameCase{1100, "Bonbe.png"}, NameCase{1128, "Shapner.png"},
                      NameCase{1144, "BrushBroken.png"}, NameCase{1146, "Cutter.png"}, NameCase{1157, "Key2.png"},
                      NameCase{1162, "Nipper.png"}, NameCase{1165, "Driver.png"}, NameCase{1166, ""},
                      NameCase{1200, ""}, NameCase{1201, "Bonus.png"}, NameCase{1210, "Bonus.png"},
                      NameCase{1211, ""}, NameCase{-5, ""}),
    [](const auto& info) { return "id" + std::to_string(info.index); });

TEST_F(DataTest, ThreePicturesFollowProgressAtEveryCall) {
    writeProgressDefaults({});
    ItemManager* items = ItemManager::getInstance();
    EXPECT_EQ(items->getItemFileName(1043), "Phone_lock.png");
    EXPECT_EQ(items->getItemFileName(1145), "Cardboard.png");
    EXPECT_EQ(items->getItemFileName(1156), "MusicNote_.png");
    ProgressManager::getInstance()->getCondition(ConditionIds::BALCONY_DOOR_UNLOCKED)->complate();
    items->getItem(ItemIds::EVENING_CUTTER)->obtainItem();
    EXPECT_EQ(items->getItemFileName(1145), "Cardboard.png");
    items->getItem(ItemIds::EVENING_CUTTER)->use();
    items->getItem(ItemIds::PENCIL)->use();
    EXPECT_EQ(items->getItemFileName(1043), "Phone_password.png");
    EXPECT_EQ(items->getItemFileName(1145), "Cardboard_open.png");
    EXPECT_EQ(items->getItemFileName(1156), "MusicNote.png");
}

TEST_F(DataTest, TheItemListFollowsTheTableAndIsBuiltOnce) {
    writeProgressDefaults({});
    ItemManager* items = ItemManager::getInstance();
    Item* first = items->getItem(ItemIds::EFFECTOR);
    EXPECT_EQ(first, items->getItem(ItemIds::EFFECTOR));
    EXPECT_EQ(first->getItemId(), 1001);
    EXPECT_EQ(items->getItem(ItemIds::HAMMOCK_FLOWER)->getItemId(), ItemIds::HAMMOCK_FLOWER);
    // A reset rewrites the cached table; the same records see it.
    first->obtainItem();
    ProgressManager::getInstance()->resetGingerBread();
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_TRUE(items->getItem(ItemIds::EFFECTOR)->isGet());
    EXPECT_EQ(items->getItem(ItemIds::EFFECTOR), first);
}

namespace {
struct BarLog {
    std::vector<std::string> calls;
};

void installBar(BarLog& log) {
    auto& hooks = DataHooks::getInstance();
    auto record = [&log](std::string call) { log.calls.push_back(std::move(call)); };
    hooks.barAddItem = [record](int type, bool open) { record("add " + std::to_string(type) + (open ? " open" : "")); };
    hooks.barRemoveItem = [record](int type, bool mark) { record("remove " + std::to_string(type) + (mark ? " used" : "")); };
    hooks.barItemCount = [] { return 3; };
    hooks.barCurrentItemType = [] { return 1005; };
    hooks.barResetCurrentItem = [record] { record("deselect"); };
    hooks.barSetVisible = [record](int type, bool v) { record("visible " + std::to_string(type) + (v ? " on" : " off")); };
    hooks.barHidden = [record](bool v) { record(v ? "show all" : "hide all"); };
    hooks.barShowItemView = [record](int type) { record("view " + std::to_string(type)); };
    hooks.barCloseItemView = [record] { record("close view"); };
    hooks.barItemPosition = [](int type) { return engine::Vec2(static_cast<float>(type), 7.0f); };
    hooks.vibrate = [record] { record("vibrate"); };
}

void useEveryFacade(ItemManager* items, std::vector<int>& answers, engine::Vec2& position) {
    items->addItem(ItemIds::NIGHT_PHONE_BOX_KEY);
    items->removeItem(ItemIds::NIGHT_PHONE_BOX_KEY);
    items->removeForItemListLayer(1006);
    items->resetCurrentItemType();
    items->setVisible(1007, false);
    items->hidden(false);
    items->showItemViewLayer(1008);
    items->closeItemViewLayer();
    answers = {items->getCurrentItemCount(), items->getCurrentItemType()};
    position = items->getItemPosition(1009);
}
}  // namespace

TEST_F(DataTest, OnThePlaySceneEveryBarOperationIsPassedOn) {
    writeProgressDefaults({});
    BarLog log;
    installBar(log);
    DataHooks::getInstance().isPlaySceneRunning = [] { return true; };
    std::vector<int> answers;
    engine::Vec2 position;
    useEveryFacade(ItemManager::getInstance(), answers, position);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"add 1005 open", "vibrate", "remove 1005 used", "remove 1006",
                                                   "deselect", "visible 1007 off", "hide all", "view 1008",
                                                   "close view"}));
    EXPECT_EQ(answers, (std::vector<int>{3, 1005}));
    EXPECT_EQ(position, engine::Vec2(1009.0f, 7.0f));
}

TEST_F(DataTest, OffThePlaySceneTheBarOperationsDoNothing) {
    writeProgressDefaults({});
    BarLog log;
    installBar(log);
    DataHooks::getInstance().isPlaySceneRunning = [] { return false; };
    std::vector<int> answers;
    engine::Vec2 position(1, 1);
    engine::Log::clear();
    useEveryFacade(ItemManager::getInstance(), answers, position);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(answers, (std::vector<int>{0, 0}));
    EXPECT_EQ(position, engine::Vec2::ZERO);
    EXPECT_TRUE(engine::Log::contains("ItemManager::hidden: ignored, the play scene is not running"));
    EXPECT_FALSE(ItemManager::getInstance()->getItem(ItemIds::NIGHT_PHONE_BOX_KEY)->isGet());

    // With no hooks at all the same holds.
    DataHooks::destroyInstance();
    useEveryFacade(ItemManager::getInstance(), answers, position);
    EXPECT_EQ(answers, (std::vector<int>{0, 0}));
}

TEST_F(DataTest, AnUnsetBarHookIsLoggedOnThePlayScene) {
    writeProgressDefaults({});
    DataHooks::getInstance().isPlaySceneRunning = [] { return true; };
    engine::Log::clear();
    ItemManager::getInstance()->addItem(ItemIds::NIGHT_PHONE_BOX_KEY);
    EXPECT_TRUE(engine::Log::contains("ItemManager::addItem: no hook installed"));
    EXPECT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 0);
}
