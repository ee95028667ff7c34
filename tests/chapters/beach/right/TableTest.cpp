// The café table: the bell calls the waiter, who arrives 2 s after the bell's close-up has gone
// with the ice pick in his hand; the guest's scissors once the chalk is used; the waiter gone to
// the bar. Played from the table's close-up over the room.

#include "RightFixture.h"
#include "chapters/beach/MenuSign18.h"
#include "chapters/beach/Table18.h"
#include "chapters/beach/TableBell18.h"
#include "chapters/beach/WaiterHand18.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace righttest {
namespace {

using SM = SoundManager::fileName;
const char* const TABLE = "Table18";
const char* const BELL = "TableBell18";
const char* const HAND = "WaiterHand18";
const char* const MENU = "MenuSign18";

class TableTest : public RightTest {
protected:
    // Rings the bell from the table; returns at the pop, 2.5 s after the ring.
    void ringFromTable() {
        ASSERT_TRUE(tapIn(TABLE, "table", 0.3));
        ASSERT_TRUE(onTop(BELL));
        engine::AudioEngine::getInstance().clearPlayed();
        ASSERT_TRUE(tapIn(BELL, "touch", 0.05));
        seconds(2.5);
        ASSERT_TRUE(onTop(TABLE)) << "the bell pops on the black screen at 2.5 s";
    }
};

TEST_F(TableTest, TheFirstVisitShowsTheGuestAndNoWaiter) {
    openBeach<Table18>();
    EXPECT_EQ(opacityIn(TABLE, "waiter"), 0);
    EXPECT_EQ(opacityIn(TABLE, "icepick"), 0);
    EXPECT_TRUE(shownIn(TABLE, "man"));
    EXPECT_FALSE(shownIn(TABLE, "scissors"));
    ASSERT_TRUE(tapIn(TABLE, "board", 0.3));
    ASSERT_TRUE(onTop(MENU));
    EXPECT_TRUE(shownIn(MENU, "obj"));
    EXPECT_TRUE(shownIn(MENU, "price"));
    back(0.3);
    ASSERT_TRUE(tapIn(TABLE, "table", 0.3));
    EXPECT_TRUE(onTop(BELL));
}

TEST_F(TableTest, TheBellBringsTheWaiterAndHisIcePickIsTaken) {
    openBeach<Table18>();
    ringFromTable();
    EXPECT_TRUE(complete(ConditionIds::CAFE_BELL_RUNG));
    EXPECT_EQ(played(SM::CALL_BELL), 1);
    EXPECT_TRUE(complete(ConditionIds::CAFE_WAITER_CAME)) << "recorded as the table is drawn";
    EXPECT_EQ(opacityIn(TABLE, "waiter"), 0);
    seconds(1.8);
    EXPECT_EQ(opacityIn(TABLE, "waiter"), 0) << "he fades in from 4.5 s";
    seconds(1.25);
    EXPECT_EQ(opacityIn(TABLE, "waiter"), 255) << "and is there at 5.5 s";
    EXPECT_EQ(opacityIn(TABLE, "icepick"), 255);
    EXPECT_FALSE(buttonsShown()) << "input stays blocked until 6 s";
    seconds(0.5);
    EXPECT_TRUE(buttonsShown());
    ASSERT_TRUE(tapIn(TABLE, "table", 0.3));
    ASSERT_TRUE(onTop(HAND));
    ASSERT_TRUE(takeable(HAND, "item"));
    ASSERT_TRUE(tapIn(HAND, "item", 0.5));
    EXPECT_TRUE(got(ItemIds::ICE_PICK));
    closeItemView();
    back(0.3);
    ASSERT_TRUE(onTop(TABLE));
    EXPECT_EQ(opacityIn(TABLE, "icepick"), 0);
    EXPECT_EQ(opacityIn(TABLE, "waiter"), 255) << "the waiter stays";
    ASSERT_TRUE(tapIn(TABLE, "board", 0.3));
    EXPECT_FALSE(shownIn(MENU, "obj")) << "the menu's picture is gone once the bell has rung";
    EXPECT_TRUE(faultLines().empty());
}

TEST_F(TableTest, CalledToTheBarTheWaiterIsGoneAndTheBellBringsNobody) {
    openBeach<Table18>(
        {{}, {ConditionIds::CAFE_BELL_RUNG, ConditionIds::CAFE_WAITER_CAME, ConditionIds::BAR_BELL_RUNG}},
        {ItemIds::ICE_PICK});
    EXPECT_EQ(opacityIn(TABLE, "waiter"), 0);
    EXPECT_EQ(opacityIn(TABLE, "icepick"), 0);
    ringFromTable();
    seconds(4.0);
    EXPECT_EQ(opacityIn(TABLE, "waiter"), 0);
    ASSERT_TRUE(tapIn(TABLE, "table", 0.3));
    EXPECT_TRUE(onTop(BELL));
}

// Called to the bar before the table's bell was ever rung (not reachable in play, kept as
// designed): the first ring still brings him, and the ice pick can be taken from his hand.
TEST_F(TableTest, TheFirstRingBringsHimEvenWhenHeWasCalledToTheBar) {
    openBeach<Table18>({{}, {ConditionIds::BAR_BELL_RUNG}});
    ringFromTable();
    seconds(3.5);
    EXPECT_EQ(opacityIn(TABLE, "waiter"), 255);
    ASSERT_TRUE(tapIn(TABLE, "table", 0.3));
    ASSERT_TRUE(onTop(HAND));
    ASSERT_TRUE(tapIn(HAND, "item", 0.5));
    EXPECT_TRUE(got(ItemIds::ICE_PICK));
    closeItemView();
    back(0.3);
    EXPECT_EQ(opacityIn(TABLE, "waiter"), 0) << "the next redraw sends him back to the bar";
}

TEST_F(TableTest, TheGuestLeavesHisScissorsOnceTheChalkIsUsed) {
    openBeach<Table18>({{ItemIds::BEACH_CHALK}, {}});
    EXPECT_FALSE(shownIn(TABLE, "man"));
    ASSERT_TRUE(takeable(TABLE, "scissors"));
    ASSERT_TRUE(tapIn(TABLE, "scissors", 0.5));
    EXPECT_TRUE(got(ItemIds::BEACH_SCISSORS));
    closeItemView();
    back(0.3);
    pushOver<Table18>();
    EXPECT_FALSE(shownIn(TABLE, "scissors"));
}

TEST_F(TableTest, ADoubleTapRingsOnce) {
    openBeach<TableBell18>();
    auto* bell = top<TableBell18>();
    ASSERT_NE(bell, nullptr);
    engine::Driver driver;
    ASSERT_TRUE(driver.tap(pathIn(BELL, "touch")));
    driver.tap(pathIn(BELL, "touch"));
    seconds(0.2);
    EXPECT_EQ(played(SM::CALL_BELL), 1);
    seconds(2.5);
    EXPECT_FALSE(onTop(BELL));
}

}  // namespace
}  // namespace righttest
