// The evening restaurant played from the street to the counter's bonus collectible as a player
// plays it, each step by taps on node paths and items dragged from the bar (the items that
// other rooms give are in the bar), and the one-time pick-ups of the restaurant, each reachable
// from the room until it is taken, whatever else has been done.

#include <string>
#include <vector>

#include "RestFixture.h"
#include "chapters/evening_town/Counter21.h"
#include "chapters/evening_town/TableCenter21.h"
#include "chapters/evening_town/TableCenterPasta21.h"
#include "chapters/evening_town/TableLeft21.h"
#include "chapters/evening_town/TableLeftDish21.h"
#include "chapters/evening_town/TableOver21.h"
#include "chapters/evening_town/TableOverDish21.h"
#include "chapters/evening_town/TableRight21.h"
#include "chapters/evening_town/TableRightBell21.h"
#include "chapters/evening_town/WineBottle21.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace eveningrest {
namespace {

using I = ItemIds;

class PlayThroughTest : public EveningRestTest {
protected:
    void placePiece(int k) {
        dragTo("TableLeftDish21", "obj_" + std::to_string(k), {TableLeftDish21::DROP_X, TableLeftDish21::DROP_Y});
        seconds(0.15);
    }
    // The street from the room, as the room's restaurant spot opens it before the fall.
    void openStreet() {
        pushOver<OverThere21>();
        ASSERT_NE(top<OverThere21>(), nullptr);
    }
};

TEST_F(PlayThroughTest, FromTheStreetToTheCountersBonus) {
    // What the other rooms give by then: the peel (monkey), the drink (vending machine), the
    // pancake and the corkscrew (the evening hotel), the fork (made in the item close-up), the
    // brush (the evening beach); the mop tip used and the bus gone (view 24 and view 23).
    startEvening({{I::MOP_TIP}, {ConditionIds::EVENING_BUS_LEFT}},
                 {I::BANANA_PEEL, I::EVENING_DRINK, ItemIds::DOUGHNUTS, I::EVENING_CORKSCREW, I::EVENING_FORK,
                  I::EVENING_BRUSH});
    openStreet();
    // 1. The peel onto the road, then the cyclist called: he falls.
    dragOnto(I::BANANA_PEEL, "OverThere21", "touch");
    seconds(4.6);
    ASSERT_TRUE(tapIn("OverThere21", "touch", 5.0));
    ASSERT_TRUE(complete(ConditionIds::CYCLIST_FELL));
    ASSERT_TRUE(opens<Restaurant21>("OverThere21", "touch"));
    // The worm on the far table's dish.
    ASSERT_TRUE(opens<TableOver21>("Restaurant21", "over"));
    ASSERT_TRUE(opens<TableOverDish21>("TableOver21", "table"));
    ASSERT_TRUE(tapIn("TableOverDish21", "item", 0.3));
    closeItemView();
    ASSERT_TRUE(got(I::WORM));
    back();
    back();
    // 2. The drink into the centre man's glass, and five drinks.
    ASSERT_TRUE(opens<TableCenter21>("Restaurant21", "center"));
    dragOnto(I::EVENING_DRINK, "TableCenter21", "touch");
    seconds(2.0);
    for (int drink = 0; drink < 5; ++drink) ASSERT_TRUE(tapIn("TableCenter21", "touch", 2.6));
    ASSERT_TRUE(complete(ConditionIds::CENTRE_MAN_FELL));
    back();
    // 3. The pancake onto the dish, and the dish laid from the bottom up.
    ASSERT_TRUE(opens<TableLeft21>("Restaurant21", "left"));
    ASSERT_TRUE(opens<TableLeftDish21>("TableLeft21", "touch"));
    dragOnto(ItemIds::DOUGHNUTS, "TableLeftDish21", "touch");
    seconds(1.0);
    for (int k : {2, 1, 3, 4, 5}) placePiece(k);
    seconds(3.2);
    ASSERT_TRUE(complete(ConditionIds::DISH_LAID));
    ASSERT_NE(top<TableLeft21>(), nullptr);
    seconds(1.5);
    back();
    // 4. The corkscrew on the bottle; the table pours. 5. The bell calls the waiter.
    ASSERT_TRUE(opens<TableRight21>("Restaurant21", "right"));
    ASSERT_TRUE(opens<WineBottle21>("TableRight21", "bottle"));
    dragOnto(I::EVENING_CORKSCREW, "WineBottle21", "touch");
    seconds(8.0);
    ASSERT_TRUE(complete(ConditionIds::WINE_POURED));
    ASSERT_TRUE(opens<TableRightBell21>("TableRight21", "bell"));
    ASSERT_TRUE(tapIn("TableRightBell21", "touch", 5.2));
    ASSERT_TRUE(complete(ConditionIds::RIGHT_TABLE_BELL_RUNG));
    ASSERT_TRUE(complete(ConditionIds::RIGHT_TABLE_WAITER_CAME));
    back();
    // 6. The counter behind the far table, its juice machine, and the bonus.
    ASSERT_TRUE(opens<TableOver21>("Restaurant21", "over"));
    ASSERT_TRUE(opens<Counter21>("TableOver21", "counter"));
    ASSERT_TRUE(opens<CounterJuice21>("Counter21", "touch"));
    for (int b = 1; b <= 4; ++b) ASSERT_TRUE(pressTo("CounterJuice21", b, CounterJuice21::CORRECT_BAR_LIST[b - 1]));
    seconds(2.5);
    ASSERT_TRUE(complete(ConditionIds::EVENING_COUNTER_JUICE_SOLVED));
    ASSERT_TRUE(got(ItemIds::COUNTER_FLOWER));
    closeItemView();
    back();
    back();
    // The pasta eaten with the fork, and the brush dipped in the empty plate.
    ASSERT_TRUE(opens<TableCenterPasta21>("Restaurant21", "pasta_touch"));
    dragOnto(I::EVENING_FORK, "TableCenterPasta21", "touch");
    seconds(5.1);
    dragOnto(I::EVENING_BRUSH, "TableCenterPasta21", "touch");
    seconds(3.3);
    EXPECT_TRUE(got(I::EVENING_RED_BRUSH));
    closeItemView();
    back();
    back();
    EXPECT_EQ(depth(), 1u) << "back from a restaurant reached over the street returns to the room";
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

// A one-time pick-up of the restaurant and the taps that lead to it from the street (the counter
// hands its bonus out by itself; the red brush is made on the plate).
struct PickUp {
    const char* name;
    int item;
    std::vector<std::pair<const char*, const char*>> path;
    // Progress from which the path is open at all.
    playtest::Progress from;
};

TEST_F(PlayThroughTest, EveryPickUpStaysReachableUntilItIsTaken) {
    const std::vector<PickUp> pickUps = {
        {"the worm", I::WORM, {{"Restaurant21", "over"}, {"TableOver21", "table"}, {"TableOverDish21", "item"}},
         {{}, {}}},
        {"the counter's bonus", ItemIds::COUNTER_FLOWER, {{"Restaurant21", "over"}, {"TableOver21", "counter"}},
         {{}, {ConditionIds::RIGHT_TABLE_BELL_RUNG, ConditionIds::EVENING_COUNTER_JUICE_SOLVED}}},
        {"the red brush", I::EVENING_RED_BRUSH, {{"Restaurant21", "pasta_touch"}, {"TableCenterPasta21", "touch"}},
         {{I::EVENING_FORK}, {}}},
    };
    // Later steps of the restaurant that might close the way.
    const std::vector<playtest::Progress> later = {
        {{}, {}},
        {{I::EVENING_DRINK}, {ConditionIds::CENTRE_MAN_FELL}},
        {{ItemIds::DOUGHNUTS, I::MOP_TIP, I::EVENING_DRINK}, {ConditionIds::CENTRE_MAN_FELL, ConditionIds::DISH_LAID}},
        {{ItemIds::DOUGHNUTS, I::MOP_TIP, I::EVENING_DRINK, I::EVENING_CORKSCREW},
         {ConditionIds::CENTRE_MAN_FELL, ConditionIds::DISH_LAID, ConditionIds::WINE_POURED,
          ConditionIds::RIGHT_TABLE_BELL_RUNG, ConditionIds::RIGHT_TABLE_WAITER_CAME, ConditionIds::EVENING_BUS_LEFT,
          ConditionIds::EVENING_COUNTER_JUICE_SOLVED}},
    };
    for (const PickUp& pick : pickUps) {
        for (size_t state = 0; state < later.size(); ++state) {
            SCOPED_TRACE(std::string(pick.name) + ", state " + std::to_string(state));
            playtest::Progress progress = later[state];
            progress.completed.push_back(ConditionIds::CYCLIST_FELL);
            for (int id : pick.from.used) progress.used.push_back(id);
            for (int id : pick.from.completed) progress.completed.push_back(id);
            startEvening(progress);
            openStreet();
            ASSERT_TRUE(tapIn("OverThere21", "touch", 0.2));
            for (const auto& [layer, node] : pick.path) {
                ASSERT_TRUE(shownIn(layer, node)) << layer << "/" << node;
                ASSERT_TRUE(tapIn(layer, node, 0.3)) << layer << "/" << node;
            }
            if (pick.item == ItemIds::COUNTER_FLOWER) seconds(1.2);
            if (pick.item == I::EVENING_RED_BRUSH) {
                ASSERT_TRUE(testsupport::holdItem(I::EVENING_BRUSH));
                dragOnto(I::EVENING_BRUSH, "TableCenterPasta21", "touch");
                seconds(3.3);
            }
            EXPECT_TRUE(got(pick.item));
            restart();
        }
    }
}

}  // namespace
}  // namespace eveningrest
