// The vending machine of view 23: shown once the bus has left; the money dropped into its slot
// (the coin's timeline, the input block, the pop with the machine's sound) and the drink in the
// pocket until it is taken; wrong items and taps that do nothing.

#include "LeftFixture.h"
#include "chapters/evening_town/BusStation23.h"
#include "chapters/evening_town/VendingMachine23.h"
#include "chapters/evening_town/VendingMachineCoin23.h"
#include "chapters/evening_town/VendingMachinePocket23.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace eveningleft {
namespace {

const char* const MACHINE = "VendingMachine23";
const char* const SLOT = "VendingMachineCoin23";
const char* const POCKET = "VendingMachinePocket23";

using VendingMachineTest = LeftTest;

TEST_F(VendingMachineTest, TheMoneyBuysTheDrinkWhichWaitsInThePocketUntilTaken) {
    startEvening({{}, {ConditionIds::EVENING_BUS_LEFT}}, {ItemIds::EVENING_MONEY});
    ASSERT_TRUE(tapWall(LEFT, "vm", 0.3));
    ASSERT_TRUE(onTop(MACHINE));
    EXPECT_FALSE(shownIn(MACHINE, "item"));
    // Nothing to take before the money goes in.
    ASSERT_TRUE(tapIn(MACHINE, "pocket", 0.3));
    ASSERT_TRUE(onTop(POCKET));
    EXPECT_FALSE(shownIn(POCKET, "item"));
    back(0.3);
    const size_t machineDepth = depth();
    ASSERT_TRUE(tapIn(MACHINE, "insert", 0.3));
    ASSERT_TRUE(onTop(SLOT));
    EXPECT_EQ(opacityIn(SLOT, "coin"), 0);
    engine::AudioEngine::getInstance().clearPlayed();
    dropAndWait(ItemIds::EVENING_MONEY, SLOT, "touch", [] { return opacityIn(SLOT, "coin") > 0; });
    // From the drop (mix at about 0.05 s ago).
    EXPECT_FALSE(buttonsShown());
    engine::Driver().tap(engine::Driver::worldCentre(nodeIn("VendingMachineCoin23", "touch")));
    EXPECT_FALSE(buttonsShown());
    seconds(1.0);  // ~1.05 s: faded in
    EXPECT_EQ(opacityIn(SLOT, "coin"), 255);
    EXPECT_EQ(played(SM::INSERT_COIN), 0);
    seconds(1.0);  // ~2.05 s
    EXPECT_EQ(played(SM::INSERT_COIN), 1);
    EXPECT_NEAR(nodeIn(SLOT, "coin")->getScale(), VendingMachineCoin23::COIN_SCALE, 0.01f);
    EXPECT_FALSE(used(ItemIds::EVENING_MONEY)) << "the money leaves the bar only once the coin has shrunk";
    seconds(0.5);  // ~2.55 s
    EXPECT_TRUE(used(ItemIds::EVENING_MONEY));
    EXPECT_EQ(saved("Item.csv", ItemIds::EVENING_MONEY, "isUse"), "1");
    EXPECT_TRUE(onTop(SLOT));
    seconds(0.9);  // ~3.45 s
    EXPECT_TRUE(onTop(SLOT));
    EXPECT_EQ(played(SM::VENDING_MACHINE), 0);
    seconds(0.2);  // ~3.65 s
    EXPECT_EQ(played(SM::VENDING_MACHINE), 1);
    ASSERT_EQ(depth(), machineDepth);
    ASSERT_TRUE(onTop(MACHINE));
    EXPECT_TRUE(shownIn(MACHINE, "item")) << "the drink waits in the pocket";
    seconds(0.3);
    ASSERT_TRUE(tapIn(MACHINE, "pocket", 0.3));
    ASSERT_TRUE(takeable(POCKET, "item"));
    ASSERT_TRUE(tapIn(POCKET, "item", 0.5));
    EXPECT_TRUE(got(ItemIds::EVENING_DRINK));
    closeItemView();
    back(0.3);
    EXPECT_FALSE(shownIn(MACHINE, "item"));
    ASSERT_TRUE(tapIn(MACHINE, "pocket", 0.3));
    EXPECT_FALSE(shownIn(POCKET, "item"));
}

TEST_F(VendingMachineTest, TheSlotTakesOnlyTheMoneyByTapOrDropOnIt) {
    startEvening({{}, {ConditionIds::EVENING_BUS_LEFT}}, {ItemIds::EVENING_MONEY, ItemIds::EVENING_CUTTER});
    pushOver<VendingMachine23>();
    ASSERT_TRUE(tapIn(MACHINE, "insert", 0.3));
    ASSERT_TRUE(tapIn(SLOT, "touch", 0.3)) << "nothing selected";
    select(ItemIds::EVENING_CUTTER);
    ASSERT_TRUE(tapIn(SLOT, "touch", 0.3));
    dragOnto(ItemIds::EVENING_CUTTER, SLOT, "touch");
    EXPECT_EQ(opacityIn(SLOT, "coin"), 0) << "another item does nothing";
    EXPECT_FALSE(used(ItemIds::EVENING_CUTTER));
    // The money dropped beside the slot's target does nothing either.
    hold(ItemIds::EVENING_MONEY);
    ASSERT_TRUE(engine::Driver().drag(slotPoint(ItemIds::EVENING_MONEY), engine::Vec2(20, 500), 12));
    seconds(1.0);
    EXPECT_EQ(opacityIn(SLOT, "coin"), 0);
    EXPECT_FALSE(used(ItemIds::EVENING_MONEY));
    // A plain tap with the money selected inserts it, once.
    select(ItemIds::EVENING_MONEY);
    ASSERT_TRUE(tapIn(SLOT, "touch", 0.05));
    seconds(4.0);
    EXPECT_TRUE(used(ItemIds::EVENING_MONEY));
    EXPECT_TRUE(onTop(MACHINE));
    EXPECT_EQ(played(SM::VENDING_MACHINE), 1);
}

TEST_F(VendingMachineTest, TheRoomShowsTheMachineOnlyOnceTheBusHasLeft) {
    startEvening();
    face(LEFT);
    EXPECT_FALSE(wallNode(LEFT, "vm")->isVisible());
}

}  // namespace
}  // namespace eveningleft
