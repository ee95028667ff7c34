// The restaurant of the town by day played through the driver: the waiter's two places and the
// bells that send him, the steak under the cover, the milk into the coffee, the pizza cut and
// its slices lifted, the bottle uncorked, and what each close-up shows when it is reached again.

#include <string>

#include "RestFixture.h"
#include "chapters/day_town/Bottle13.h"
#include "chapters/day_town/Counter13.h"
#include "chapters/day_town/CounterBell13.h"
#include "chapters/day_town/CounterCoffie13.h"
#include "chapters/day_town/TableCenterBell13.h"
#include "chapters/day_town/TableLeft13.h"
#include "chapters/day_town/TablePizza13.h"
#include "chapters/day_town/TableRight13.h"
#include "chapters/day_town/WaiterCenter13.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace resttest {
namespace {

// Plays the restaurant as chains of taps from the hub Restaurant13: the counter leads to a bell
// and the coffee, the left table to the waiter or the pizza, the right table to the bottle. The
// waiter's place is the static Restaurant13::WaiterPosition, which the two bells change and which
// decides what several close-ups show. RestTest sets it to the centre around each test, so a test
// that wants him at the counter assigns it before opening the hub or rings the bell. The waits are
// placed between known moments of a walk or an animation.
class RestaurantTest : public RestTest {
protected:
    // The hub with the chalk used (the room's spot leads here then) and the corkscrew used when
    // `corked` (the counter bell shows only then).
    void openHub(bool corked, const std::vector<int>& got = {}) {
        playtest::Progress progress{{ItemIds::CHALK}, {}};
        // Listed as used, not only as picked up, because the bell and the woman's place follow the
        // use. A test that plays the uncorking itself passes the corkscrew as picked up instead.
        if (corked) progress.used.push_back(ItemIds::DAY_CORKSCREW);
        ASSERT_NE(openOverTown<Restaurant13>(progress, got), nullptr);
    }
    // From the counter close-up: its bell rung and the whole walk waited out.
    void ringCounterBell() {
        // Needs Counter13 on top with the corkscrew used, otherwise the bell spot is not shown and
        // the helper stops here. A failed ASSERT ends only the helper; the calling test runs on.
        ASSERT_TRUE(opens<CounterBell13>("Counter13", "bell"));
        ASSERT_TRUE(shownIn("CounterBell13", "touch"));
        ASSERT_TRUE(tapIn("CounterBell13", "touch", 6.1));
        ASSERT_NE(top<Counter13>(), nullptr) << "the bell leaves under the fade";
    }
    void ringCentreBell() {
        ASSERT_TRUE(opens<TableCenterBell13>("Restaurant13", "center"));
        ASSERT_TRUE(shownIn("TableCenterBell13", "touch"));
        ASSERT_TRUE(tapIn("TableCenterBell13", "touch", 6.1));
        ASSERT_NE(top<Restaurant13>(), nullptr);
    }
};

TEST_F(RestaurantTest, AtTheStartTheWaiterStandsAtTheCentreAndTheLeftTableOpensHim) {
    openHub(false);
    // The waiter is checked by opacity rather than visibility because he fades: 255 is fully
    // drawn, 0 is gone.
    EXPECT_EQ(opacityIn("Restaurant13", "waiter_center"), 255);
    EXPECT_FALSE(shownIn("Restaurant13", "shaker"));
    EXPECT_TRUE(shownIn("Restaurant13", "empty"));
    EXPECT_TRUE(shownIn("Restaurant13", "woman_center"));
    EXPECT_FALSE(shownIn("Restaurant13", "woman_left"));
    ASSERT_TRUE(opens<TableCenterBell13>("Restaurant13", "center"));
    EXPECT_FALSE(shownIn("TableCenterBell13", "touch")) << "he is at the centre already";
    back();
    ASSERT_TRUE(opens<Counter13>("Restaurant13", "counter"));
    EXPECT_TRUE(shownIn("Counter13", "woman"));
    EXPECT_FALSE(shownIn("Counter13", "bell")) << "no counter bell before the corkscrew is used";
    EXPECT_FALSE(shownIn("Counter13", "touch")) << "no coffee while he is away";
    EXPECT_TRUE(shownIn("Counter13", "empty"));
    EXPECT_EQ(opacityIn("Counter13", "waiter"), 0);
    back();
    ASSERT_TRUE(opens<WaiterCenter13>("Restaurant13", "left"));
    // The message is built only when the check fails, so front() is not reached on an empty list.
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

TEST_F(RestaurantTest, TheSteakLiesUnderTheCoverAndIsTakenOnce) {
    openHub(false);
    ASSERT_TRUE(opens<WaiterCenter13>("Restaurant13", "left"));
    EXPECT_TRUE(shownIn("WaiterCenter13", "close"));
    EXPECT_TRUE(shownIn("WaiterCenter13", "woman"));
    ASSERT_TRUE(tapIn("WaiterCenter13", "touch", 0.1));
    EXPECT_FALSE(shownIn("WaiterCenter13", "close"));
    EXPECT_FALSE(shownIn("WaiterCenter13", "touch"));
    EXPECT_EQ(played(SoundManager::fileName::BTN_CUTE), 1);
    ASSERT_TRUE(shownIn("WaiterCenter13", "steak"));
    ASSERT_TRUE(tapIn("WaiterCenter13", "steak", 0.5));
    EXPECT_TRUE(got(ItemIds::STEAK));
    closeItemView();
    back();
    ASSERT_TRUE(opens<WaiterCenter13>("Restaurant13", "left"));
    EXPECT_TRUE(shownIn("WaiterCenter13", "close")) << "each visit starts covered";
    // The cover belongs to the visit and the steak to the saved progress: reopening resets the
    // first but not the second, so lifting the cover again must give nothing.
    ASSERT_TRUE(tapIn("WaiterCenter13", "touch", 0.1));
    EXPECT_FALSE(shownIn("WaiterCenter13", "steak")) << "an empty dish";
}

TEST_F(RestaurantTest, TheCounterBellSendsTheWaiterToTheCounterAndTheCoffeeTakesTheMilk) {
    // The milk is in the bar but unused, so the coffee has still to be poured. The corkscrew
    // counts as used, which shows the bell and takes the woman from the counter.
    openHub(true, {ItemIds::MILK});
    ASSERT_TRUE(opens<Counter13>("Restaurant13", "counter"));
    EXPECT_FALSE(shownIn("Counter13", "woman"));
    ASSERT_TRUE(shownIn("Counter13", "bell"));
    ASSERT_TRUE(opens<CounterBell13>("Counter13", "bell"));
    ASSERT_TRUE(tapIn("CounterBell13", "touch", 0.05));
    EXPECT_EQ(Restaurant13::WaiterPosition, "Counter");
    EXPECT_TRUE(complete(ConditionIds::DAY_COUNTER_BELL_RUNG));
    EXPECT_FALSE(complete(ConditionIds::DAY_CENTRE_BELL_RUNG));
    EXPECT_FALSE(buttonsShown());
    // A second tap while the ring plays rings nothing more.
    static_cast<void>(tapIn("CounterBell13", "touch", 0.1));
    seconds(0.1);
    EXPECT_EQ(played(SoundManager::fileName::CALL_BELL), 1);
    // Brings the clock to at least 2.65 s after the ring (0.05 + 0.1 + 2.5): past the pop at 2.5
    // s, short of his arrival at 4.5 s.
    seconds(2.5);
    ASSERT_NE(top<Counter13>(), nullptr) << "popped at 2.5 s under the black";
    EXPECT_EQ(opacityIn("Counter13", "waiter"), 0) << "he arrives 2 s after the pop";
    // At least 5.65 s now, so he has fully arrived and the coffee spot has replaced the empty one;
    // the 0.6 s further down passes the 6 s mark.
    seconds(3.0);
    EXPECT_EQ(opacityIn("Counter13", "waiter"), 255);
    EXPECT_TRUE(shownIn("Counter13", "touch"));
    EXPECT_FALSE(shownIn("Counter13", "empty"));
    seconds(0.6);
    EXPECT_TRUE(buttonsShown()) << "input back at 6 s";

    ASSERT_TRUE(opens<CounterCoffie13>("Counter13", "touch"));
    EXPECT_TRUE(shownIn("CounterCoffie13", "waiter"));
    EXPECT_EQ(opacityIn("CounterCoffie13", "obj_1"), 0);
    dragOnto(ItemIds::MILK, "CounterCoffie13", "touch");
    EXPECT_TRUE(used(ItemIds::MILK));
    EXPECT_EQ(played(SoundManager::fileName::TEA_SHORT), 1);
    seconds(1.0);
    for (const char* obj : {"obj_1", "obj_2", "obj_3", "obj_4"}) EXPECT_EQ(opacityIn("CounterCoffie13", obj), 255) << obj;
    back();
    back();
    ASSERT_NE(top<Restaurant13>(), nullptr);
    EXPECT_EQ(opacityIn("Restaurant13", "waiter_center"), 0) << "out at once, no fade";
    EXPECT_TRUE(shownIn("Restaurant13", "shaker"));
    EXPECT_FALSE(shownIn("Restaurant13", "empty"));
    EXPECT_TRUE(shownIn("Restaurant13", "woman_left"));
    ASSERT_TRUE(opens<TableLeft13>("Restaurant13", "left")) << "the left table is free now";
    back();
    ASSERT_TRUE(opens<Counter13>("Restaurant13", "counter"));
    ASSERT_TRUE(opens<CounterCoffie13>("Counter13", "touch"));
    EXPECT_EQ(opacityIn("CounterCoffie13", "obj_3"), 255) << "drawn from the used milk";
}

TEST_F(RestaurantTest, TheCentreBellBringsHimBackAndHeFadesInAtTheHub) {
    openHub(true);
    ASSERT_TRUE(opens<Counter13>("Restaurant13", "counter"));
    ringCounterBell();
    back();
    ASSERT_NE(top<Restaurant13>(), nullptr);
    ASSERT_TRUE(opens<TableCenterBell13>("Restaurant13", "center"));
    ASSERT_TRUE(tapIn("TableCenterBell13", "touch", 0.05));
    EXPECT_EQ(Restaurant13::WaiterPosition, "Center");
    EXPECT_TRUE(complete(ConditionIds::DAY_CENTRE_BELL_RUNG));
    // 2.65 s after the tap the bell has closed and the shaker is already hidden, but he has not
    // begun to fade in, which starts at 4.5 s.
    seconds(2.6);
    ASSERT_NE(top<Restaurant13>(), nullptr);
    EXPECT_FALSE(shownIn("Restaurant13", "shaker"));
    EXPECT_EQ(opacityIn("Restaurant13", "waiter_center"), 0);
    // 2.65 + 3.0 = 5.65 s, just past the end of his fade at 5.5 s.
    seconds(3.0);
    EXPECT_EQ(opacityIn("Restaurant13", "waiter_center"), 255) << "faded in from 4.5 s to 5.5 s";
    seconds(0.5);
    ASSERT_TRUE(opens<WaiterCenter13>("Restaurant13", "left"));
}

TEST_F(RestaurantTest, ThePizzaIsCutOnceAndASliceStaysLiftedOnlyWhileTheLiftIsSelected) {
    // Set before the hub opens and after SetUp has put him at the centre. With him at the centre
    // the left table would open WaiterCenter13, and the pizza would be out of reach.
    Restaurant13::WaiterPosition = Restaurant13::COUNTER;
    openHub(true, {ItemIds::PIZZA_CUTTER, ItemIds::PIZZA_LIFT, ItemIds::STEAK});
    ASSERT_TRUE(opens<TableLeft13>("Restaurant13", "left"));
    ASSERT_TRUE(opens<TablePizza13>("TableLeft13", "touch"));
    // The lift is no item for the pizza: selected and tapped, or dropped on it.
    select(ItemIds::PIZZA_LIFT);
    ASSERT_TRUE(tapIn("TablePizza13", "touch", 0.1));
    EXPECT_FALSE(used(ItemIds::PIZZA_LIFT));
    dragOnto(ItemIds::PIZZA_LIFT, "TablePizza13", "touch");
    EXPECT_FALSE(used(ItemIds::PIZZA_LIFT));
    EXPECT_TRUE(shownIn("TablePizza13", "touch"));

    dragOnto(ItemIds::PIZZA_CUTTER, "TablePizza13", "touch");
    EXPECT_TRUE(used(ItemIds::PIZZA_CUTTER));
    EXPECT_FALSE(shownIn("TablePizza13", "touch")) << "hidden before the animation";
    EXPECT_EQ(played(SoundManager::fileName::GREATE), 1);
    // The use is recorded at the drop, ahead of the pictures: cut1 is still at 0 while the cutter
    // already counts as used.
    EXPECT_EQ(opacityIn("TablePizza13", "cut1"), 0);
    seconds(6.0);
    for (const char* cut : {"cut1", "cut2", "cut3"}) EXPECT_EQ(opacityIn("TablePizza13", cut), 255) << cut;
    EXPECT_EQ(opacityIn("TablePizza13", "action"), 0);

    // Starts the sound count afresh, so the two BTN_CUTE expected below can come only from the two
    // slice taps.
    engine::AudioEngine::getInstance().clearPlayed();
    select(ItemIds::PIZZA_LIFT);
    ASSERT_TRUE(tapIn("TablePizza13", "touch_3", 0.1));
    EXPECT_TRUE(shownIn("TablePizza13", "obj_3"));
    ASSERT_TRUE(tapIn("TablePizza13", "touch_5", 0.1));
    EXPECT_FALSE(shownIn("TablePizza13", "obj_3")) << "one slice at a time";
    EXPECT_TRUE(shownIn("TablePizza13", "obj_5"));
    EXPECT_EQ(played(SoundManager::fileName::BTN_CUTE), 2);
    // Another item selected: the slice drops within a frame of the change.
    select(ItemIds::STEAK);
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(shownIn("TablePizza13", "obj_" + std::to_string(k))) << k;
    ASSERT_TRUE(tapIn("TablePizza13", "touch_1", 0.1));
    EXPECT_FALSE(shownIn("TablePizza13", "obj_1")) << "no slice without the lift";
    EXPECT_EQ(played(SoundManager::fileName::BTN_CUTE), 2);
    back();
    ASSERT_TRUE(opens<TablePizza13>("TableLeft13", "touch"));
    EXPECT_EQ(opacityIn("TablePizza13", "cut2"), 255) << "reopened: cut at once";
    EXPECT_FALSE(shownIn("TablePizza13", "touch"));
}

TEST_F(RestaurantTest, TheCorkscrewUncorksTheBottleAndMovesTheWoman) {
    // Picked up but not used, the state just before the uncorking; openHub(true) would start after
    // it.
    ASSERT_NE(openOverTown<Restaurant13>({{ItemIds::CHALK}, {}}, {ItemIds::DAY_CORKSCREW}), nullptr);
    ASSERT_TRUE(opens<TableRight13>("Restaurant13", "right"));
    for (const char* w : {"cork_empty", "juice", "woman"}) EXPECT_FALSE(shownIn("TableRight13", w)) << w;
    ASSERT_TRUE(opens<Bottle13>("TableRight13", "waiter"));
    EXPECT_TRUE(shownIn("Bottle13", "cork"));
    dragOnto(ItemIds::DAY_CORKSCREW, "Bottle13", "touch");
    EXPECT_TRUE(used(ItemIds::DAY_CORKSCREW));
    // The use counts from the drop, while the cork stays in the picture until the animation
    // removes it, so used() and the cork are expected to disagree for 2 s.
    EXPECT_TRUE(shownIn("Bottle13", "cork"));
    seconds(1.5);
    EXPECT_TRUE(shownIn("Bottle13", "cork"));
    seconds(0.5);
    EXPECT_FALSE(shownIn("Bottle13", "cork")) << "gone 2 s after the drop";
    EXPECT_FALSE(shownIn("Bottle13", "action"));
    EXPECT_EQ(played(SoundManager::fileName::CORK), 1);
    back();
    // TableRight13 and the hub were open underneath and are not pushed again, so they must show
    // the use when they come back on top.
    for (const char* w : {"cork_empty", "juice", "woman"}) EXPECT_TRUE(shownIn("TableRight13", w)) << w;
    back();
    EXPECT_TRUE(shownIn("Restaurant13", "woman_left"));
    EXPECT_FALSE(shownIn("Restaurant13", "woman_center"));
}

TEST_F(RestaurantTest, WrongItemsAndDropsBesideTheTargetsDoNothing) {
    Restaurant13::WaiterPosition = Restaurant13::COUNTER;
    openHub(true, {ItemIds::MILK, ItemIds::STEAK, ItemIds::PIZZA_CUTTER});
    ASSERT_TRUE(opens<Counter13>("Restaurant13", "counter"));
    ASSERT_TRUE(opens<CounterCoffie13>("Counter13", "touch"));
    // The flag says whether the item goes onto the target. The last row is the right item in the
    // wrong place, so kind and place are each tested alone.
    const hotelcloseup::HotelCloseUpTest::Drop drops[] = {
        {"the steak on the coffee", ItemIds::STEAK, true},
        {"the cutter on the coffee", ItemIds::PIZZA_CUTTER, true},
        {"the milk beside the coffee", ItemIds::MILK, false},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.name);
        dropItem(drop, "CounterCoffie13", "touch", engine::Vec2(600, 900));
        // As long as the wait after a good pour, so a pour started by mistake would show in obj_1.
        seconds(1.0);
        EXPECT_FALSE(used(drop.item));
        EXPECT_EQ(opacityIn("CounterCoffie13", "obj_1"), 0);
    }
    EXPECT_EQ(played(SoundManager::fileName::TEA_SHORT), 0);
}

TEST_F(RestaurantTest, AfterARestartTheWaiterIsAtTheCentreAgainAndTheCoffeeWaitsForTheBell) {
    openHub(true);
    ASSERT_TRUE(opens<Counter13>("Restaurant13", "counter"));
    ringCounterBell();
    EXPECT_EQ(Restaurant13::WaiterPosition, "Counter");
    // kill() ends the app but not the test process, so the static would keep "Counter" if it were
    // not assigned below.
    kill();
    // What a new start of the app gives the static, which is never saved.
    Restaurant13::WaiterPosition = Restaurant13::CENTER;
    openHub(true);
    // openHub hands in used items and no conditions, so this one can come only from the save.
    EXPECT_TRUE(complete(ConditionIds::DAY_COUNTER_BELL_RUNG)) << "read back from the disk";
    EXPECT_EQ(opacityIn("Restaurant13", "waiter_center"), 255);
    ASSERT_TRUE(opens<Counter13>("Restaurant13", "counter"));
    // Place and condition part here: the rung bell is remembered, but the coffee follows where he
    // stands now, so the bell has to work a second time.
    EXPECT_FALSE(shownIn("Counter13", "touch")) << "no coffee until he is called again";
    ringCounterBell();
    EXPECT_TRUE(shownIn("Counter13", "touch"));
}

}  // namespace
}  // namespace resttest
