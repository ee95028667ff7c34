// The bus, its window and its wooden bag: the bar lock until it is solved, the bag opening by
// itself once after the solve, the carrot taken, and later visits.

#include "View3Fixture.h"
#include "chapters/night_town/Bus3.h"
#include "chapters/night_town/Window3.h"
#include "chapters/night_town/WoodBag3.h"
#include "chapters/night_town/WoodBagInput3.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace view3test {
namespace {

using BusTest = View3Test;

// Follows the way from the bus to the bag, through its lock and back, reading the top layer by
// type and the nodes by path. Opening the bag has two steps: progress is recorded as soon as the
// bag is back on top, and the picture changes a second later. The last test starts from that
// recorded state, where the bag waits for a tap instead of opening by itself.
TEST_F(BusTest, TheBusLeadsToTheBagAndTheWindow) {
    openOver<Bus3>({{}, {2096}});
    ASSERT_TRUE(tapIn("Bus3", "window"));
    EXPECT_NE(top<Window3>(), nullptr);
    back();
    ASSERT_NE(top<Bus3>(), nullptr);
    ASSERT_TRUE(tapIn("Bus3", "touch"));
    EXPECT_NE(top<WoodBag3>(), nullptr);
}

TEST_F(BusTest, TheWindowsShowTheHeadsOfTheBagsAnswer) {
    openOver<Bus3>({{}, {2096}});
    // The answer is shown as child counts: list entry 0 belongs to the node windows/1, entry 1 to
    // windows/2 and so on.
    for (size_t i = 0; i < WoodBagInput3::CORRECT_BAR_LIST.size(); ++i) {
        engine::Node* window = nodeIn("Bus3", "windows/" + std::to_string(i + 1));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(static_cast<int>(window->getChildrenCount()), WoodBagInput3::CORRECT_BAR_LIST[i]) << "window " << i + 1;
    }
}

TEST_F(BusTest, TheSolvedLockOpensTheBagOnceAndTheCarrotIsTaken) {
    openOver<WoodBag3>({{}, {2096}});
    EXPECT_FALSE(shownIn("WoodBag3", "item")) << "no pick-up in the shut bag";
    ASSERT_TRUE(tapIn("WoodBag3", "touch"));
    ASSERT_NE(top<WoodBagInput3>(), nullptr);
    for (size_t i = 0; i < WoodBagInput3::CORRECT_BAR_LIST.size(); ++i)
        for (int n = WoodBagInput3::CORRECT_BAR_LIST[i] - WoodBagInput3::DEFAULT_BAR_LIST[i]; n > 0; --n) {
            ASSERT_TRUE(tapPath("GameScene/layer/WoodBagInput3/WoodBagInput3/front/" + std::to_string(i + 1)));
            seconds(0.25);
        }
    // Waits at most 300 frames, or 5 s, and stops on the frame the bag returns, so the 1 s delay
    // below is measured from that moment.
    for (int frame = 0; frame < 300 && !top<WoodBag3>(); ++frame) seconds(1.0 / 60.0);
    EXPECT_TRUE(complete(ConditionIds::WOOD_BAG_LOCK_SOLVED));
    ASSERT_NE(top<WoodBag3>(), nullptr) << "the lock popped itself";
    EXPECT_TRUE(complete(ConditionIds::WOOD_BAG_OPENED)) << "recorded when the bag is drawn again";
    EXPECT_FALSE(shownIn("WoodBag3", "open"));
    engine::AudioEngine::getInstance().clearPlayed();
    // 0.9 s and then 1.05 s bracket the opening at 1 s.
    seconds(0.9);
    EXPECT_FALSE(shownIn("WoodBag3", "open")) << "opens 1 s after";
    seconds(0.15);
    EXPECT_TRUE(shownIn("WoodBag3", "open"));
    EXPECT_FALSE(shownIn("WoodBag3", "touch"));
    EXPECT_TRUE(shownIn("WoodBag3", "item"));
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
    ASSERT_TRUE(tapIn("WoodBag3", "item", 1.0));
    EXPECT_TRUE(got(ItemIds::CARROT));
    closeItemView();
    // Either a hidden node or a fully transparent one counts as taken.
    EXPECT_TRUE(!shownIn("WoodBag3", "item") || opacityIn("WoodBag3", "item") == 0) << "taken";
}

TEST_F(BusTest, LaterVisitsShowTheBagShutAndOneTapOpensIt) {
    struct Case {
        const char* name;
        playtest::Progress progress;
        bool carrotShown;
    };
    // Both cases have the same progress; they differ only in whether the carrot was picked up
    // before the visit.
    for (const Case& c : {Case{"left before the 1 s step",
                               {{}, {2096, ConditionIds::WOOD_BAG_LOCK_SOLVED, ConditionIds::WOOD_BAG_OPENED}},
                               true},
                          Case{"carrot taken",
                               {{}, {2096, ConditionIds::WOOD_BAG_LOCK_SOLVED, ConditionIds::WOOD_BAG_OPENED}},
                               false}}) {
        SCOPED_TRACE(c.name);
        restart();
        openOver<WoodBag3>(c.progress, c.carrotShown ? std::vector<int>{} : std::vector<int>{ItemIds::CARROT});
        // Longer than the 1 s delay, so a bag that opened by itself again would be caught here.
        seconds(1.5);
        EXPECT_FALSE(shownIn("WoodBag3", "open"));
        EXPECT_FALSE(shownIn("WoodBag3", "item"));
        ASSERT_TRUE(tapIn("WoodBag3", "touch"));
        EXPECT_NE(top<WoodBag3>(), nullptr) << "no lock once solved";
        EXPECT_TRUE(shownIn("WoodBag3", "open"));
        EXPECT_EQ(shownIn("WoodBag3", "item"), c.carrotShown);
        EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
    }
}

}  // namespace
}  // namespace view3test
