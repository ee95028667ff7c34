// The rules of view 14's close-ups that the play-through does not reach: the wrong entries of
// every lock, the pick-ups that stay reachable, solved close-ups entered again, and the taps and
// drops that arrive while an animation runs.

#include "ElephFixture.h"
#include "chapters/day_town/CoolerBox14.h"
#include "chapters/day_town/CoolerBoxInput14.h"
#include "chapters/day_town/ElephantFoot14.h"
#include "chapters/day_town/MapView14.h"
#include "chapters/day_town/SuitcaseYellow14.h"
#include "chapters/day_town/SuitcaseYellowMan14.h"
#include "chapters/day_town/WomanFoot14.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace elephtest {
namespace {

using RulesTest = ElephTest;

// An entry that leaves its lock unsolved, with the progress it is made under.
struct WrongEntry {
    const char* name;
    const char* lock;
    playtest::Progress progress;
    std::vector<int> got;
    std::vector<int> bars;  // for the bar locks
    std::vector<int> keys;  // for the cooler box
    int condition;
};

std::vector<WrongEntry> wrongEntries() {
    const std::vector<int>& man = SuitcaseYellowManInput14::CORRECT_BAR_LIST;
    const std::vector<int>& map = SuitcaseYellowInput14::CORRECT_BAR_LIST;
    const std::vector<int>& cool = CoolerBoxInput14::CORRECT_ARRAY;
    std::vector<int> manLastOff = man;
    // Short of the answer: stepping past it would stop at it, as the answer takes the touches.
    manLastOff.back() = man.back() - 1;
    std::vector<int> mapFirstEmpty = map;
    mapFirstEmpty.front() = 0;
    std::vector<int> coolerLastWrong = cool;
    coolerLastWrong.back() = cool.back() % 6 + 1;
    std::vector<int> coolerBroken = cool;
    coolerBroken.insert(coolerBroken.begin() + 3, cool[3] % 6 + 1);
    return {
        {"ManLastBarOneOff", "SuitcaseYellowManInput14", {}, {}, manLastOff, {}, 2050},
        {"MapFirstBarEmpty", "SuitcaseYellowInput14", {{}, {2115}}, {}, mapFirstEmpty, {}, 2048},
        {"MapAnswerBeforeTheBusLeft", "SuitcaseYellowInput14", {}, {}, map, {}, 2048},
        {"CoolerLastKeyWrong", "CoolerBoxInput14", {{1072}, {}}, {1084}, {}, coolerLastWrong, 2044},
        {"CoolerFiveKeysOfTheAnswer", "CoolerBoxInput14", {{1072}, {}},
         {1084}, {}, std::vector<int>(cool.begin() + 1, cool.end()), 2044},
        {"CoolerAnswerBrokenByAKey", "CoolerBoxInput14", {{1072}, {}}, {1084}, {}, coolerBroken, 2044},
        {"CoolerAnswerBeforeThePizzaIsCut", "CoolerBoxInput14", {}, {1084}, {}, cool, 2044},
        {"CoolerAnswerWithoutThePizzaLift", "CoolerBoxInput14", {{1072}, {}}, {}, {}, cool, 2044},
    };
}

class WrongEntryTest : public ElephTest, public ::testing::WithParamInterface<WrongEntry> {};

TEST_P(WrongEntryTest, LeavesTheLockShutAndTheBackButtonWorking) {
    const WrongEntry& entry = GetParam();
    startTown(entry.progress, entry.got);
    if (std::string(entry.lock) == "CoolerBoxInput14") {
        pushOver<CoolerBoxInput14>();
        ASSERT_NO_FATAL_FAILURE(pressCoolerRun(entry.keys));
    } else if (std::string(entry.lock) == "SuitcaseYellowInput14") {
        pushOver<SuitcaseYellowInput14>();
        ASSERT_NO_FATAL_FAILURE(setBars(entry.lock, entry.bars));
    } else {
        pushOver<SuitcaseYellowManInput14>();
        ASSERT_NO_FATAL_FAILURE(setBars(entry.lock, entry.bars));
    }
    seconds(2.0);
    EXPECT_EQ(topName(), entry.lock);
    EXPECT_FALSE(ProgressManager::isComplete(entry.condition));
    back(0.4);
    EXPECT_NE(topName(), entry.lock);
}

INSTANTIATE_TEST_SUITE_P(EveryLock, WrongEntryTest, ::testing::ValuesIn(wrongEntries()),
                         [](const ::testing::TestParamInfo<WrongEntry>& info) { return std::string(info.param.name); });

TEST_F(RulesTest, MapSuitcaseSetEarlySolvesWhenOpenedAfterTheBusHasLeft) {
    startTown();
    pushOver<SuitcaseYellowInput14>();
    ASSERT_NO_FATAL_FAILURE(setBars("SuitcaseYellowInput14", SuitcaseYellowInput14::CORRECT_BAR_LIST));
    seconds(1.0);
    back(0.4);
    EXPECT_FALSE(ProgressManager::isComplete(ConditionIds::DAY_YELLOW_SUITCASE_LOCK_SOLVED));
    ProgressManager::getInstance()->complateCondition(ConditionIds::DAY_BUS_LEFT);
    pushOver<SuitcaseYellowInput14>();
    seconds(0.5);
    EXPECT_TRUE(ProgressManager::isComplete(ConditionIds::DAY_YELLOW_SUITCASE_LOCK_SOLVED))
        << "the kept bars solve it with no press";
}

TEST_F(RulesTest, BarsCycleThroughEmptyAndOutliveTheLock) {
    startTown();
    pushOver<SuitcaseYellowManInput14>();
    for (int expected : {1, 2, 3, 4, 0, 1}) {
        ASSERT_TRUE(pressIn("SuitcaseYellowManInput14", "2", 0.05));
        EXPECT_EQ(barState("SuitcaseYellowManInput14", 2), expected);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(engine::Driver::find(lockPath("SuitcaseYellowManInput14", "2/" + std::to_string(k)))->isVisible(),
                      k == expected);
    }
    back(0.4);
    pushOver<SuitcaseYellowManInput14>();
    EXPECT_EQ(barState("SuitcaseYellowManInput14", 2), 1);
    EXPECT_EQ(SuitcaseYellowManInput14::currentBarList[1], 1);
}

TEST_F(RulesTest, SolvedLocksTakeNoPresses) {
    startTown({{1072}, {2050, 2044}}, {1084});
    pushOver<SuitcaseYellowManInput14>();
    ASSERT_TRUE(pressIn("SuitcaseYellowManInput14", "1", 0.05));
    EXPECT_EQ(barState("SuitcaseYellowManInput14", 1), 0);
    EXPECT_FALSE(played(SoundManager::fileName::VANITY_BTN));
    back(0.4);
    auto* lock = pushOver<CoolerBoxInput14>();
    ASSERT_NO_FATAL_FAILURE(pressCoolerRun(CoolerBoxInput14::CORRECT_ARRAY));
    EXPECT_EQ(lock->history, std::vector<int>(6, 0));
    EXPECT_FALSE(played(SoundManager::fileName::VANITY_BTN));
    EXPECT_FALSE(used(ItemIds::PIZZA_LIFT));
}

TEST_F(RulesTest, CoolerRunAtTheEndOfALongerSeriesSolves) {
    startTown({{1072}, {}}, {1084});
    pushOver<CoolerBox14>();
    ASSERT_TRUE(tapIn("CoolerBox14", "touch", 0.4));
    ASSERT_NO_FATAL_FAILURE(pressCoolerRun({6, 6, 1, 2}));
    ASSERT_NO_FATAL_FAILURE(pressCoolerRun(CoolerBoxInput14::CORRECT_ARRAY));
    seconds(1.5);
    EXPECT_TRUE(ProgressManager::isComplete(ConditionIds::DAY_COOLER_BOX_LOCK_SOLVED));
    EXPECT_EQ(topName(), "CoolerBox14");
}

TEST_F(RulesTest, APressedKeyIsAwayForItsBounce) {
    startTown({{1072}, {}}, {1084});
    auto* lock = pushOver<CoolerBoxInput14>();
    ASSERT_TRUE(pressIn("CoolerBoxInput14", "touch_3", 0.0));
    EXPECT_FALSE(engine::Driver::find(lockPath("CoolerBoxInput14", "touch_3"))->isVisible());
    // A second tap during the bounce misses the key.
    EXPECT_FALSE(tapPath(lockPath("CoolerBoxInput14", "touch_3")));
    seconds(0.15);
    EXPECT_TRUE(engine::Driver::find(lockPath("CoolerBoxInput14", "touch_3"))->isVisible());
    EXPECT_EQ(lock->history, (std::vector<int>{0, 0, 0, 0, 0, 3}));
}

// A container whose lock and opening were done on an earlier visit.
struct SolvedContainer {
    const char* name;
    std::function<ObjectLayer*()> create;
    int lock;
    int opened;
    int item;
    bool itemTaken;
};

class SolvedContainerTest : public ElephTest, public ::testing::WithParamInterface<SolvedContainer> {};

TEST_P(SolvedContainerTest, IsDrawnShutAndOpensAtTheFirstTap) {
    const SolvedContainer& c = GetParam();
    startTown({{}, {c.lock, c.opened}}, c.itemTaken ? std::vector<int>{c.item} : std::vector<int>{});
    game()->addObjectLayer(c.create());
    seconds(1.5);
    EXPECT_FALSE(shownIn(c.name, "open")) << "drawn shut";
    engine::AudioEngine::getInstance().clearPlayed();
    ASSERT_TRUE(tapIn(c.name, "touch", 0.1));
    EXPECT_TRUE(shownIn(c.name, "open"));
    EXPECT_TRUE(played(SoundManager::fileName::DOOR_OPEN_LIGHT));
    EXPECT_EQ(shownIn(c.name, "item"), !c.itemTaken);
    EXPECT_EQ(topName(), c.name) << "no lock pushed";
}

INSTANTIATE_TEST_SUITE_P(
    EveryContainer, SolvedContainerTest,
    ::testing::Values(
        SolvedContainer{"SuitcaseYellowMan14", [] { return SuitcaseYellowMan14::create(); }, 2050, 2051, 1062, false},
        SolvedContainer{"SuitcaseYellow14", [] { return SuitcaseYellow14::create(); }, 2048, 2049, 1074, true},
        SolvedContainer{"CoolerBox14", [] { return CoolerBox14::create(); }, 2044, 2045, 1079, false}),
    [](const ::testing::TestParamInfo<SolvedContainer>& info) { return std::string(info.param.name); });

TEST_F(RulesTest, FootStatesFollowTheItems) {
    // Before the tomato: reopened, the foot is raised whatever it showed.
    startTown({}, {1079});
    pushOver<ElephantFoot14>();
    ASSERT_TRUE(tapIn("ElephantFoot14", "touch", 0.3));
    EXPECT_FALSE(shownIn("ElephantFoot14", "up"));
    back(0.4);
    pushOver<ElephantFoot14>();
    EXPECT_TRUE(shownIn("ElephantFoot14", "up"));

    // The tomato on a lowered foot: the tap raises it instead, the next one uses it.
    ASSERT_TRUE(tapIn("ElephantFoot14", "touch", 0.3));
    select(ItemIds::TOMATO);
    ASSERT_TRUE(tapIn("ElephantFoot14", "touch", 0.3));
    EXPECT_FALSE(used(ItemIds::TOMATO));
    EXPECT_TRUE(shownIn("ElephantFoot14", "up"));
    ASSERT_TRUE(tapIn("ElephantFoot14", "touch", 0.05));
    EXPECT_TRUE(used(ItemIds::TOMATO));
    seconds(2.1);
    EXPECT_TRUE(shownIn("ElephantFoot14", "ketchup"));
    // Squashed: a plain tap does nothing.
    ASSERT_TRUE(tapIn("ElephantFoot14", "touch", 0.3));
    EXPECT_FALSE(shownIn("ElephantFoot14", "up"));
}

TEST_F(RulesTest, FootRefusesTheWrongDrops) {
    startTown({}, {1079, 1077});
    pushOver<ElephantFoot14>();
    // The foot lowered: the tomato dropped on it is refused.
    ASSERT_TRUE(tapIn("ElephantFoot14", "touch", 0.3));
    ASSERT_NO_FATAL_FAILURE(dropItem({"tomato on the lowered foot", 1079, true}, "ElephantFoot14", "touch", {}));
    seconds(0.5);
    EXPECT_FALSE(used(ItemIds::TOMATO));
    // The brush before the ketchup is refused.
    ASSERT_TRUE(tapIn("ElephantFoot14", "touch", 0.3));
    ASSERT_NO_FATAL_FAILURE(dropItem({"brush before the ketchup", 1077, true}, "ElephantFoot14", "touch", {}));
    seconds(2.5);
    EXPECT_FALSE(used(ItemIds::DAY_BRUSH));
    EXPECT_FALSE(got(ItemIds::DAY_RED_BRUSH));
}

TEST_F(RulesTest, ASecondBrushDropDuringTheDipGivesOneRedBrush) {
    startTown({{1079}, {}}, {1077});
    auto* foot = pushOver<ElephantFoot14>();
    select(ItemIds::DAY_BRUSH);
    ASSERT_TRUE(tapIn("ElephantFoot14", "touch", 0.0));
    // The same frame's second tap reaches the handler past the block: it does nothing.
    EXPECT_FALSE(foot->canMix());
    seconds(2.3);
    EXPECT_TRUE(got(ItemIds::DAY_RED_BRUSH));
    EXPECT_TRUE(used(ItemIds::DAY_BRUSH));
}

TEST_F(RulesTest, WomanFootDrawsEveryPose) {
    startTown();
    for (int pose = 0; pose < 4; ++pose) {
        SCOPED_TRACE(pose);
        Camera14::Pose = pose;
        pushOver<WomanFoot14>();
        EXPECT_EQ(shownIn("WomanFoot14", "pose2"), pose == 1);
        EXPECT_EQ(shownIn("WomanFoot14", "pose4"), pose == 3);
        EXPECT_EQ(shownIn("WomanFoot14", "item"), pose == 0 || pose == 2);
        back(0.4);
    }
    ItemManager::getInstance()->getItem(ItemIds::DAY_AIR_PUMP_TIP)->obtainItem();
    for (int pose : {0, 2}) {
        Camera14::Pose = pose;
        pushOver<WomanFoot14>();
        EXPECT_FALSE(shownIn("WomanFoot14", "item")) << pose;
        back(0.4);
    }
}

TEST_F(RulesTest, FourShotsComeBackToTheFirstPose) {
    startTown();
    pushOver<Camera14>();
    for (int shot = 0; shot < 4; ++shot) ASSERT_TRUE(tapIn("Camera14", "touch", 0.6));
    EXPECT_EQ(Camera14::Pose, 0);
    for (const char* k : {"1", "2", "3"}) EXPECT_FALSE(shownIn("Camera14", k));
    // The shutter's block covers the wait: a tap during it does not advance the pose twice.
    ASSERT_TRUE(tapIn("Camera14", "touch", 0.1));
    tapPath(pathIn("Camera14", "touch"));
    seconds(0.6);
    EXPECT_EQ(Camera14::Pose, 1);
}

// A close-up holding a one-time pick-up stays reachable until it is taken. Every one-time pick-up
// of these close-ups, its holder and what could seal it. 1066: the
// room hides the woman's feet and the camera once the red brush (1078) is used; play cannot get
// 1078 before 1066: 1078 needs the brush 1077 (Toolbox15, whose lock needs 1076 used), 1076 lies
// in FenceBox16, which shows only once the air pump 1067 is used, and 1067 is made of 1066. The
// others have no sealing step: their holders stay open for good. Each is taken here with every
// later step of the chapter done.
struct PickUp {
    int item;
    const char* holder;
    std::function<ObjectLayer*()> create;
    const char* node;
    // The tap that opens the holder first, or null.
    const char* opener;
    const char* seal;
};

class PickUpTest : public ElephTest, public ::testing::WithParamInterface<PickUp> {};

TEST_P(PickUpTest, StaysReachableUntilTaken) {
    const PickUp& p = GetParam();
    startTown({{1072, 1078, 1079, 1077, 1075, 1067, 1084}, {2115, 2050, 2051, 2048, 2049, 2044, 2045}});
    if (p.item == 1066) Camera14::Pose = 3;
    game()->addObjectLayer(p.create());
    seconds(0.2);
    if (p.opener) {
        ASSERT_TRUE(tapIn(p.holder, p.opener, 0.1));
    }
    ASSERT_NO_FATAL_FAILURE(takeItem(p.holder, p.node, p.item));
}

INSTANTIATE_TEST_SUITE_P(
    EveryPickUp, PickUpTest,
    ::testing::Values(PickUp{1062, "SuitcaseYellowMan14", [] { return SuitcaseYellowMan14::create(); }, "item", "touch",
                             "none: the elephant's hub always leads to it"},
                      PickUp{1074, "SuitcaseYellow14", [] { return SuitcaseYellow14::create(); }, "item", "touch",
                             "none: the map's spot leads to it from 1078 used on"},
                      PickUp{1079, "CoolerBox14", [] { return CoolerBox14::create(); }, "item", "touch",
                             "none: the room's cooler box always leads to it"},
                      PickUp{1066, "WomanFoot14", [] { return WomanFoot14::create(); }, "pose4/item", nullptr,
                             "1078 used (the room hides the feet): play needs 1066 first"}),
    [](const ::testing::TestParamInfo<PickUp>& info) { return std::string(info.param.holder); });

// A new game resets the pose but not the bars a lock was left at; a start of the app resets both
// (statics of the run), whatever the saved progress says.
TEST_F(RulesTest, NewGameResetsThePoseButKeepsTheBars) {
    startTown();
    pushOver<SuitcaseYellowManInput14>();
    ASSERT_TRUE(pressIn("SuitcaseYellowManInput14", "1", 0.05));
    back(0.4);
    Camera14::Pose = 2;
    ProgressManager::getInstance()->resetAllData();
    EXPECT_EQ(Camera14::Pose, 0);
    EXPECT_EQ(SuitcaseYellowManInput14::currentBarList[0], 1);
}

}  // namespace
}  // namespace elephtest
