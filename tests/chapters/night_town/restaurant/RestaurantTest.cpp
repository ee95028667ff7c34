// The restaurant of view 1: the waiter's three places as the call bells set them, what each place
// opens, the far table's toast, the counter's bar puzzle and the side tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapters/night_town/BottleLabel1.h"
#include "chapters/night_town/Counter1.h"
#include "chapters/night_town/CounterBell1.h"
#include "chapters/night_town/CounterJuiceInput.h"
#include "chapters/night_town/TableLeft1.h"
#include "chapters/night_town/TableOverThere1.h"
#include "chapters/night_town/TableRight1.h"
#include "chapters/night_town/TableRightInput1.h"
#include "chapters/night_town/TableView1.h"
#include "chapters/night_town/Waiter1.h"
#include "chapters/night_town/WaiterCork1.h"
#include "chapters/night_town/view4/View4Fixture.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "framework/GameManager.h"
#include "data/ProgressManager.h"
#include "minigames/HaxagonPuzzle.h"
#include "ui/ItemListLayer.h"
#include "ui/ItemViewLayer.h"

namespace {

// The back wall's fixture brings the drop of a held item from its bar slot.
class RestaurantTest : public view4::View4Test {
protected:
    // The night town with the restaurant close-up open, as the room's "center" spot opens it.
    void openRestaurant(const playtest::Progress& progress = {}) {
        // The waiter's place is not part of the progress: a test that depends on it sets the
        // static TableView1::WaiterPosition before calling this.
        startTown(progress);
        game()->addObjectLayer(TableView1::create());
        seconds(0.1);
    }
    // Locks carry their class name as the layer's own name above the scene file's root.
    static std::string on(const std::string& name, const std::string& widget) {
        // A lock's name comes twice: "Counter1" and "man" give
        // GameScene/layer/Counter1/Counter1/front/man, while "TableView1" and "left" give
        // GameScene/layer/TableView1/front/left. A lock left out of this list gets a path without
        // its second name, and its widgets are not found.
        const bool lock = name == "Counter1" || name == "TableRightInput1" || name == "CounterJuiceInput";
        return "GameScene/layer/" + name + (lock ? "/" + name : std::string()) + "/front/" + widget;
    }
    engine::Node* widget(const std::string& name, const std::string& path) { return node(on(name, path)); }
    bool shown(const std::string& name, const std::string& path) {
        engine::Node* n = widget(name, path);
        // A missing node counts as not shown, so an EXPECT_FALSE on it also passes when the
        // close-up is not open at all. Check the top layer first where that matters.
        return n && n->isVisible();
    }
    int opacity(const std::string& name, const std::string& path) {
        engine::Node* n = widget(name, path);
        // The -1 keeps a missing node apart from one faded to 0, so a check for opacity 0 cannot
        // pass by mistake.
        return n ? n->getOpacity() : -1;
    }
    // Taps through a close-up's spot; `wait` seconds after it.
    void through(const std::string& name, const std::string& spot, double wait = 0.1) {
        // A failed ASSERT returns from this helper only. The test is marked as failed but goes on
        // with its next line, so later failures may just follow from this one.
        ASSERT_TRUE(tapPath(on(name, spot)));
        seconds(wait);
    }
    void back() {
        game()->removeObjectLayer();
        seconds(0.1);
    }
    static bool complete(int condition) { return ProgressManager::isComplete(condition); }
};

TEST_F(RestaurantTest, TheBellsMoveTheWaiterAndOnlyTheFarAndCounterBellsRecordTheCall) {
    struct Walk {
        const char* name;
        const char* from;
        // Close-ups and spots from the restaurant to the bell, the bell's "touch" last.
        std::vector<std::pair<std::string, std::string>> taps;
        const char* to;
        // Whether WAITER_CALLED is expected to be complete after the ring; the centre bell moves
        // him without recording it.
        bool called;
    };
    const std::vector<Walk> walks = {
        {"far-table bell from the centre", "Center",
         {{"TableView1", "over"}, {"TableOverThere1", "table"}, {"TableOverThereBell1", "touch"}}, "Over", true},
        {"counter bell from the far table", "Over",
         {{"TableView1", "over"}, {"TableOverThere1", "bar"}, {"Counter1", "waiter_touch"}, {"CounterBell1", "touch"}},
         "Counter", true},
        {"centre bell from the counter", "Counter", {{"TableView1", "table"}, {"TableCenterBell1", "touch"}}, "Center",
         false},
        {"centre bell from the far table", "Over", {{"TableView1", "table"}, {"TableCenterBell1", "touch"}}, "Center",
         false},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.name);
        // The place is static and outlives a scene, so each walk sets its own start before the
        // restaurant is built.
        TableView1::WaiterPosition = walk.from;
        // After the toast, so that the far table shows the counter.
        openRestaurant({{}, {2090}});
        const size_t depth = game()->getObjectLayers().size();
        for (const auto& [layer, spot] : walk.taps) through(layer, spot, 0.5);
        // The new place is set as soon as the bell is rung, well before the fade hides the old
        // picture.
        EXPECT_EQ(TableView1::WaiterPosition, walk.to);
        EXPECT_EQ(complete(ConditionIds::WAITER_CALLED), walk.called);
        seconds(2.2);
        // Every tap but the last opens a layer, and the bell then pops itself, hence the 2. The
        // far-table walk has 3 taps: two layers open, one pops, and depth + 1 remains.
        EXPECT_EQ(game()->getObjectLayers().size(), depth + walk.taps.size() - 2) << "the bell popped in the dark";
        EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents()) << "input blocked for the walk";
        seconds(3.5);
        EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
        while (game()->getObjectLayers().size() > depth) back();
        // The restaurant shows him at his new place, the figure of his old one gone.
        const std::string to = walk.to;
        // The restaurant fades the figures over some time after it is uncovered, so the checks
        // wait until that has ended.
        seconds(3.5);
        EXPECT_EQ(opacity("TableView1", "waiter_center"), to == "Center" ? 255 : 0);
        EXPECT_EQ(shown("TableView1", "waiter_over"), to == "Over");
        EXPECT_EQ(shown("TableView1", "shaker"), to == "Counter");
        EXPECT_EQ(shown("TableView1", "scope"), to == "Center");
        // Each walk needs progress of its own: a call recorded by the first two would otherwise
        // still be complete for the centre-bell walks, which expect none.
        restart();
    }
}

TEST_F(RestaurantTest, TheBellOfThePlaceTheWaiterStandsAtIsHidden) {
    TableView1::WaiterPosition = "Over";
    openRestaurant();
    through("TableView1", "over");
    EXPECT_FALSE(shown("TableOverThere1", "table"));
    EXPECT_TRUE(shown("TableOverThere1", "waiter_touch"));
    back();
    through("TableView1", "table");
    EXPECT_TRUE(shown("TableCenterBell1", "touch"));
    back();
    // The restaurant stays open while the place changes. That is enough here, because the bell's
    // close-up is opened anew and goes by the place at that moment.
    TableView1::WaiterPosition = "Center";
    through("TableView1", "table");
    EXPECT_FALSE(shown("TableCenterBell1", "touch"));
}

TEST_F(RestaurantTest, TheLeftOfTheRestaurantOpensTheWaiterAtTheCentreAndTheLeftTableOtherwise) {
    TableView1::WaiterPosition = "Center";
    openRestaurant();
    through("TableView1", "left");
    EXPECT_NE(top<Waiter1>(), nullptr);
    through("Waiter1", "obj", 1.0);
    EXPECT_TRUE(ProgressManager::isGot(ItemIds::SCOPE)) << "the scope taken from his hand";
    closeItemView();
    // Either way of vanishing counts: the object may be hidden or faded to opacity 0.
    EXPECT_FALSE(shown("Waiter1", "obj") && opacity("Waiter1", "obj") > 0);
    back();
    TableView1::WaiterPosition = "Over";
    // The waiter has been moved behind the restaurant's back, so the layer is replaced by one
    // built for the new place before its left spot is tapped.
    game()->removeObjectLayer();
    game()->addObjectLayer(TableView1::create());
    seconds(0.1);
    through("TableView1", "left");
    ASSERT_NE(top<TableLeft1>(), nullptr);
    EXPECT_TRUE(shown("TableLeft1", "broken"));
    EXPECT_FALSE(shown("TableLeft1", "chicken"));
    through("TableLeft1", "touch");
    EXPECT_NE(top<HaxagonPuzzle>(), nullptr) << "the puzzle opens without the dish held";
    back();
    EXPECT_TRUE(shown("TableLeft1", "touch")) << "left unsolved, the table is unchanged";
}

TEST_F(RestaurantTest, TheLeftTableShowsTheChickenOnceThePuzzleIsSolved) {
    TableView1::WaiterPosition = "Over";
    openRestaurant({{}, {2089}});
    through("TableView1", "left");
    EXPECT_FALSE(shown("TableLeft1", "broken"));
    EXPECT_FALSE(shown("TableLeft1", "touch"));
    // The table has three states: unsolved it shows the broken plate and the touch spot, solved it
    // shows the chicken, and once the chicken is taken it shows neither chicken nor touch spot.
    through("TableLeft1", "chicken", 1.0);
    EXPECT_TRUE(ProgressManager::isGot(ItemIds::CHICKEN));
    closeItemView();
    back();
    through("TableView1", "left");
    EXPECT_FALSE(shown("TableLeft1", "chicken"));
    EXPECT_FALSE(shown("TableLeft1", "touch"));
}

TEST_F(RestaurantTest, TheToastPlaysOnceWhenTheBottleIsOpenAndTheLeftSeatTaken) {
    // Corkscrew and heel parts used, the rifle got.
    openRestaurant({{1018, 1016}, {}});
    // The rifle only has to be got, not used, so it is obtained here and not listed with the used
    // items above.
    ItemManager::getInstance()->getItem(ItemIds::RIFLE)->obtainItem();
    through("TableView1", "over");
    // This is checked 0.1 s after the tap, while the toast still blocks input, so the record does
    // not wait for its end.
    EXPECT_TRUE(complete(ConditionIds::TOAST_PLAYED)) << "recorded as the toast starts";
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    seconds(2.2);
    EXPECT_TRUE(shown("TableOverThere1", "bar"));
    EXPECT_EQ(opacity("TableOverThere1", "glass1"), 255);
    EXPECT_TRUE(shown("TableOverThere1", "bottle_table_touch"));
    through("TableOverThere1", "bottle_table_touch");
    EXPECT_NE(top<BottleLabel1>(), nullptr);
    EXPECT_TRUE(shown("BottleLabel1", "woman"));
}

TEST_F(RestaurantTest, WithoutTheLeftGuestTheOpenedBottlePlaysNoToast) {
    // The corkscrew is used as in the toast test, but the heel parts and the rifle are missing.
    // The bottle can then be reached, while the way to the bar stays hidden.
    openRestaurant({{1018}, {}});
    through("TableView1", "over");
    EXPECT_FALSE(complete(ConditionIds::TOAST_PLAYED));
    EXPECT_FALSE(shown("TableOverThere1", "bar"));
    EXPECT_TRUE(shown("TableOverThere1", "bottle_table_touch"));
    EXPECT_FALSE(shown("TableOverThere1", "waiter_touch")) << "the waiter has done his part";
}

TEST_F(RestaurantTest, TheWaiterIgnoresATapWithoutTheCorkscrew) {
    TableView1::WaiterPosition = "Over";
    openRestaurant();
    through("TableView1", "over");
    through("TableOverThere1", "waiter_touch");
    ASSERT_NE(top<WaiterCork1>(), nullptr);
    // The 4 s are longer than the whole opening takes with the corkscrew in the next test, so a
    // late reaction would show up too.
    through("WaiterCork1", "touch", 4.0);
    EXPECT_FALSE(ProgressManager::isUsed(ItemIds::CORKSCREW));
    EXPECT_FALSE(ProgressManager::isGot(ItemIds::CORK));
    EXPECT_TRUE(shown("WaiterCork1", "cork"));
}

TEST_F(RestaurantTest, TheWaiterOpensTheBottleWithTheCorkscrewAndRefusesOtherItems) {
    TableView1::WaiterPosition = "Over";
    openRestaurant();
    ASSERT_TRUE(testsupport::holdItem(ItemIds::HEEL_PARTS));
    ASSERT_TRUE(testsupport::holdItem(ItemIds::CORKSCREW));
    through("TableView1", "over");
    through("TableOverThere1", "waiter_touch");
    ASSERT_NE(top<WaiterCork1>(), nullptr);
    // The drop returns true for the refused item as well, so its result does not tell whether the
    // waiter took it; the used flag and the cork do.
    EXPECT_TRUE(dropItem(1016, on("WaiterCork1", "touch")));
    seconds(4.0);
    EXPECT_FALSE(ProgressManager::isUsed(ItemIds::HEEL_PARTS)) << "the heel parts are no use here";
    EXPECT_TRUE(shown("WaiterCork1", "cork"));
    EXPECT_TRUE(dropItem(1018, on("WaiterCork1", "touch")));
    seconds(2.2);
    EXPECT_FALSE(shown("WaiterCork1", "cork"));
    seconds(1.0);
    // The cork is gone from the picture by 2.2 s, but the item changes are only checked a second
    // later, when the sequence has moved on.
    EXPECT_TRUE(ProgressManager::isUsed(ItemIds::CORKSCREW));
    EXPECT_TRUE(ProgressManager::isGot(ItemIds::CORK));
    seconds(1.0);
    closeItemView();
    back();
    EXPECT_FALSE(shown("TableOverThere1", "waiter_touch")) << "never opened again";
    EXPECT_TRUE(shown("TableOverThere1", "bottle_table_touch"));
}

TEST_F(RestaurantTest, TheCounterPuzzleCyclesItsBarsAndLetsTheManInWithoutClosing) {
    // The bars are static and keep what an earlier test pressed, so the puzzle is put back to its
    // start before the counter opens.
    Counter1::currentBarList = Counter1::DEFAULT_BAR_LIST;
    openRestaurant({{}, {2090}});
    through("TableView1", "over");
    through("TableOverThere1", "bar");
    ASSERT_NE(top<Counter1>(), nullptr);
    const size_t depth = game()->getObjectLayers().size();
    // Start 2: both pictures; one press empties it, the next shows one.
    EXPECT_TRUE(shown("Counter1", "1/2"));
    // Each press moves a bar one step through 0, 1 and 2, with 0 after 2. Button 1 goes from 2 to
    // 0 here and to 1 with the next press.
    through("Counter1", "1");
    EXPECT_FALSE(shown("Counter1", "1/1"));
    EXPECT_FALSE(shown("Counter1", "1/2"));
    through("Counter1", "1");
    EXPECT_TRUE(shown("Counter1", "1/1"));
    EXPECT_FALSE(shown("Counter1", "1/2"));
    // Button 2 to 0; button 3 stays at 2: {1, 0, 2}.
    through("Counter1", "2");
    EXPECT_FALSE(complete(ConditionIds::COUNTER_PLATES_SOLVED)) << "not before 0.3 s without a press";
    // The solution is tested only once the presses pause. With the 0.1 s waited inside through,
    // 0.5 s have now passed since the last press.
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::COUNTER_PLATES_SOLVED));
    // Solving sets the bars back to their start values, which is also why the press of button 3
    // below can be checked against the same list.
    EXPECT_EQ(Counter1::currentBarList, Counter1::DEFAULT_BAR_LIST);
    seconds(2.5);
    EXPECT_EQ(opacity("Counter1", "man"), 255);
    EXPECT_EQ(game()->getObjectLayers().size(), depth) << "the counter stays open";
    through("Counter1", "3");
    EXPECT_EQ(Counter1::currentBarList, Counter1::DEFAULT_BAR_LIST) << "solved, presses do nothing";
}

TEST_F(RestaurantTest, TheCounterWaiterSpotOpensTheJuiceLockOnlyWhileHeStandsThere) {
    TableView1::WaiterPosition = "Counter";
    // Condition 2007 marks the juice lock as solved. The spot still has to open the lock, so it
    // goes by the waiter's place and not by the lock's state.
    openRestaurant({{}, {2090, 2007}});
    through("TableView1", "over");
    EXPECT_TRUE(shown("TableOverThere1", "bar_waiter"));
    through("TableOverThere1", "bar");
    through("Counter1", "waiter_touch");
    EXPECT_NE(top<CounterJuiceInput>(), nullptr) << "even after the juice lock is solved";
}

TEST_F(RestaurantTest, TheRightTableLockSendsTheWomanFromTheFarTableToTheRightTable) {
    openRestaurant({{}, {2040}});
    EXPECT_TRUE(shown("TableView1", "right"));
    through("TableView1", "right");
    ASSERT_NE(top<TableRight1>(), nullptr);
    EXPECT_EQ(opacity("TableRight1", "knife"), 0);
    through("TableRight1", "touch");
    ASSERT_NE(top<TableRightInput1>(), nullptr);
    // The list is static, so it is put back before the presses, which must start from known bars
    // to end on the code.
    TableRightInput1::currentBarList = TableRightInput1::DEFAULT_BAR_LIST;
    // {2, 2, 2} to {1, 3, 4} over four pictures that wrap to 1.
    for (const char* button : {"1", "1", "1", "2", "3", "3"}) through("TableRightInput1", button, 0.25);
    seconds(3.0);
    ASSERT_NE(top<Counter1>(), nullptr) << "the counter plays the departure";
    EXPECT_TRUE(complete(ConditionIds::WOMAN_MOVED));
    seconds(6.0);
    // The lock has gone as well, so the player lands on the right table itself, now with the woman
    // seated and its lock spot hidden.
    ASSERT_NE(top<TableRight1>(), nullptr) << "the counter popped itself under the fade";
    EXPECT_TRUE(shown("TableRight1", "woman"));
    EXPECT_FALSE(shown("TableRight1", "touch"));
    back();
    EXPECT_TRUE(shown("TableView1", "woman_right"));
    EXPECT_FALSE(shown("TableView1", "woman_over"));
}

TEST_F(RestaurantTest, TheTurnedChairShowsTheInkOnlyAfterTheWomanHasLeft) {
    openRestaurant({{}, {2090}});
    through("TableView1", "over");
    through("TableOverThere1", "bar");
    EXPECT_FALSE(shown("Counter1", "chair"));
    // The second half needs a new start with 2019 complete, since the counter opened above was
    // built without it.
    restart();
    openRestaurant({{}, {2090, 2019}});
    through("TableView1", "over");
    through("TableOverThere1", "bar");
    through("Counter1", "chair");
    EXPECT_TRUE(shown("Counter1", "rotation"));
    EXPECT_TRUE(shown("Counter1", "item"));
    // The first tap only turned the chair and uncovered the ink. This second tap on the same spot
    // opens the close-up where the ink can be taken.
    through("Counter1", "chair");
    through("CounterChair1", "item", 1.0);
    EXPECT_TRUE(ProgressManager::isGot(ItemIds::INK));
    closeItemView();
    back();
    EXPECT_FALSE(shown("Counter1", "item")) << "the ink is got";
}

}  // namespace
