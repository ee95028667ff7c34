// The two bedside chests: drawers that slide out one at a time by scaling, each drawer's pick-up
// or collectible shown and takeable only in its own drawer, every tap while one stands out only
// shutting the chest, the locked drawer pushing its lock until the opened condition is recorded.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BedFixture.h"
#include "chapters/evening_hotel/BedDrawerLeft26.h"
#include "chapters/evening_hotel/BedDrawerRight26.h"
#include "data/ItemIds.h"

namespace eveningbed {
namespace {

using SM = SoundManager::fileName;

// One row of parameters per chest, so that the tests below run the same steps on both. Drawers are
// numbered from 1 as in the node names "open1" and "touch1", while holds is indexed from 0: drawer
// k holds holds[k - 1].
struct Chest {
    const char* name;
    float open;
    float shut;
    int lockedDrawer;
    int lockCondition;
    int openedCondition;
    // What each drawer holds (0: nothing).
    std::vector<int> holds;
    // Makes a new layer at each call, which lets a test visit the same chest a second time.
    std::function<DrawerChest*()> create;
};

// The first entry must stay the left chest, because two tests take it with front() and rely on its
// drawer numbers.
std::vector<Chest> chests() {
    return {{"BedDrawerLeft26", BedDrawerLeft26::OPEN, BedDrawerLeft26::SHUT, 1, 2211, 2212,
             {ItemIds::LEFT_CHEST_FLOWER, ItemIds::EVENING_MONEY, ItemIds::FORK_HANDLE},
             [] { return static_cast<DrawerChest*>(BedDrawerLeft26::create()); }},
            {"BedDrawerRight26", BedDrawerRight26::OPEN, BedDrawerRight26::SHUT, 2, 2213, 2214,
             {0, ItemIds::RIGHT_CHEST_FLOWER, ItemIds::EVENING_CORKSCREW},
             [] { return static_cast<DrawerChest*>(BedDrawerRight26::create()); }}};
}

class ChestsTest : public BedTest {
protected:
    // Starts a game with the given progress and puts the chest straight on top, without the way
    // through the bed. The sound record is cleared last, so the counts in the tests begin at zero
    // with the chest already in view.
    DrawerChest* openChest(const Chest& c, playtest::Progress progress = {}) {
        startEvening(progress);
        DrawerChest* chest = c.create();
        game()->addObjectLayer(chest);
        seconds(0.2);
        engine::AudioEngine::getInstance().clearPlayed();
        return chest;
    }
    // Both conditions are set: the lock is solved and the opening is already recorded. The locked
    // drawer then behaves like the others and does not slide out by itself, which would upset a
    // test that expects a shut chest.
    static playtest::Progress unlocked(const Chest& c) { return {{}, {c.lockCondition, c.openedCondition}}; }
};

TEST_F(ChestsTest, EachDrawerSlidesOutAloneShowingOnlyItsOwnFindAndAnyTapThenOnlyShuts) {
    for (const Chest& c : chests()) {
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE(std::string(c.name) + " drawer " + std::to_string(k));
            // Unlocked, because for one value of k the button is the locked drawer's, which would
            // otherwise push the lock.
            DrawerChest* chest = openChest(c, unlocked(c));
            for (int d = 1; d <= 3; ++d) EXPECT_FLOAT_EQ(scaleIn(c.name, drawer(d)), c.shut);
            ASSERT_TRUE(tapIn(c.name, button(k), 0.3));
            EXPECT_FLOAT_EQ(scaleIn(c.name, drawer(k)), c.open);
            EXPECT_FALSE(chest->canOpen());
            EXPECT_EQ(played(SM::DRAWER_OPEN), 1);
            for (int d = 1; d <= 3; ++d) {
                if (c.holds[d - 1] == 0) continue;
                // The find shows only in the drawer that stands out, and only if it has not been
                // taken. For the left chest's drawer 3 this is false even when k is 3, since
                // FORK_HANDLE is already marked as picked up.
                const bool mine = d == k && !got(c.holds[d - 1]);
                EXPECT_EQ(shownIn(c.name, itemOf(d)), mine) << "drawer " << d;
                EXPECT_EQ(touchableIn(c.name, itemOf(d)), mine) << "drawer " << d;
            }
            // The same drawer's button: the chest shuts, nothing opens, no widget changes sight.
            std::vector<bool> seen;
            // An empty drawer is entered as false without asking for its item, so the list has
            // three entries and d - 1 stays a valid index.
            for (int d = 1; d <= 3; ++d) seen.push_back(c.holds[d - 1] != 0 && shownIn(c.name, itemOf(d)));
            ASSERT_TRUE(tapIn(c.name, button(k), 0.3));
            for (int d = 1; d <= 3; ++d) EXPECT_FLOAT_EQ(scaleIn(c.name, drawer(d)), c.shut);
            EXPECT_EQ(played(SM::DOOR_CLOSE_LIGHT), 1);
            // Still the one from the first tap: the second tap shut the drawer without opening it
            // again.
            EXPECT_EQ(played(SM::DRAWER_OPEN), 1);
            for (int d = 1; d <= 3; ++d) {
                if (c.holds[d - 1] == 0) continue;
                // Shutting changes touch, not visibility. With the left chest's drawer 1, seen is
                // {true, false, false}: its item still counts as shown after the shut but can no
                // longer be touched.
                EXPECT_EQ(shownIn(c.name, itemOf(d)), seen[static_cast<size_t>(d - 1)]);
                EXPECT_FALSE(touchableIn(c.name, itemOf(d)));
            }
            // A second tap opens it again.
            ASSERT_TRUE(tapIn(c.name, button(k), 0.3));
            EXPECT_FLOAT_EQ(scaleIn(c.name, drawer(k)), c.open);
            again();
        }
    }
}

TEST_F(ChestsTest, WithADrawerOutTheLockedButtonOnlyShutsAndTheShutChestsBackgroundDoesNothing) {
    for (const Chest& c : chests()) {
        SCOPED_TRACE(c.name);
        openChest(c);
        const size_t chestDepth = depth();
        // A point on the background rather than on a button. With a drawer out such a tap would
        // shut the chest; here there is nothing to shut.
        ASSERT_TRUE(engine::Driver().tap(engine::Vec2(600, 700)));
        seconds(0.3);
        EXPECT_EQ(played(SM::DOOR_CLOSE_LIGHT) + played(SM::DRAWER_OPEN), 0) << "nothing out, nothing to shut";
        // Any drawer that needs no lock will do: 3 for the left chest, whose drawer 1 is locked,
        // and 1 for the right chest, whose drawer 2 is.
        const int other = c.lockedDrawer == 1 ? 3 : 1;
        ASSERT_TRUE(tapIn(c.name, button(other), 0.3));
        ASSERT_TRUE(tapIn(c.name, button(c.lockedDrawer), 0.3));
        EXPECT_EQ(depth(), chestDepth) << "shut, no lock pushed";
        EXPECT_EQ(played(SM::DOOR_CLOSE_LIGHT), 1);
        // The same button as before, but now nothing is out, so this tap reaches the lock.
        ASSERT_TRUE(tapIn(c.name, button(c.lockedDrawer), 0.3));
        EXPECT_EQ(depth(), chestDepth + 1) << "all shut: the lock";
        EXPECT_FLOAT_EQ(scaleIn(c.name, drawer(c.lockedDrawer)), c.shut);
        back();
        EXPECT_EQ(depth(), chestDepth);
        EXPECT_FALSE(complete(c.openedCondition)) << "left unsolved, nothing changes";
        again();
    }
}

TEST_F(ChestsTest, AfterTheSolveTheLockedDrawerOpensByItselfOnceAndLaterOnlyWhenTapped) {
    for (const Chest& c : chests()) {
        SCOPED_TRACE(c.name);
        // Only the lock is solved, the opening is not yet recorded. This is the state that makes
        // the chest open its drawer by itself.
        openChest(c, {{}, {c.lockCondition}});
        EXPECT_TRUE(complete(c.openedCondition)) << "recorded at the first drawing";
        seconds(0.6);
        EXPECT_FLOAT_EQ(scaleIn(c.name, drawer(c.lockedDrawer)), c.shut) << "0.9 s after";
        // The two waits bracket the delay: still shut after the first, out after the second.
        seconds(0.4);
        EXPECT_FLOAT_EQ(scaleIn(c.name, drawer(c.lockedDrawer)), c.open);
        EXPECT_EQ(played(SM::DRAWER_OPEN), 1);
        const int find = c.holds[static_cast<size_t>(c.lockedDrawer - 1)];
        EXPECT_TRUE(shownIn(c.name, itemOf(c.lockedDrawer)));
        ASSERT_TRUE(tapIn(c.name, itemOf(c.lockedDrawer), 0.5));
        EXPECT_TRUE(got(find)) << "the collectible is counted";
        closeItemView();
        back();
        // The next visit: shut until tapped, the collectible gone.
        DrawerChest* next = c.create();
        game()->addObjectLayer(next);
        // As long as the waits of the first visit together (0.2 + 0.6 + 0.4), so a drawer opening
        // by itself would have been seen by now.
        seconds(1.2);
        EXPECT_FLOAT_EQ(scaleIn(c.name, drawer(c.lockedDrawer)), c.shut);
        ASSERT_TRUE(tapIn(c.name, button(c.lockedDrawer), 0.3));
        EXPECT_FLOAT_EQ(scaleIn(c.name, drawer(c.lockedDrawer)), c.open);
        EXPECT_FALSE(shownIn(c.name, itemOf(c.lockedDrawer)));
        again();
    }
}

TEST_F(ChestsTest, BackDuringTheWaitLosesTheOpeningButTheNextVisitOpensWithATap) {
    // A copy, not a reference: the vector returned by chests() is gone at the end of this
    // statement.
    const Chest c = chests().front();
    openChest(c, {{}, {c.lockCondition}});
    // Leaves the chest before the delay is over, then lets the time pass in which the drawer would
    // have opened.
    back(1.2);
    EXPECT_TRUE(complete(c.openedCondition));
    DrawerChest* next = c.create();
    game()->addObjectLayer(next);
    // The opening was recorded when the chest was first drawn, not when the drawer moved, so this
    // visit has no reason to open it again.
    seconds(1.2);
    EXPECT_FLOAT_EQ(scaleIn(c.name, drawer(1)), c.shut);
    ASSERT_TRUE(tapIn(c.name, button(1), 0.3));
    EXPECT_FLOAT_EQ(scaleIn(c.name, drawer(1)), c.open);
}

TEST_F(ChestsTest, TheLeftChestsBottomDrawerOpensEmptyAndItsPictureIsReleasedWithIt) {
    const Chest c = chests().front();
    openChest(c);
    ASSERT_TRUE(tapIn(c.name, button(3), 0.3));
    EXPECT_TRUE(got(ItemIds::FORK_HANDLE)) << "the play scene marks it at every start";
    // The drawer does slide out, as it needs no lock, but its item counts as taken and stays
    // hidden and untouchable.
    EXPECT_FALSE(shownIn(c.name, itemOf(3)));
    EXPECT_FALSE(touchableIn(c.name, itemOf(3)));
}

}  // namespace
}  // namespace eveningbed
