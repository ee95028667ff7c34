// The swim ring and the hotel's air pump combined in the item close-up by day: the pump on the
// ring's close-up, dropped or selected and tapped, blows it up into the float ring; the ring on
// the pump's close-up, a plain picture, is refused. And the bar put straight by the chapters.

#include "TvDayFixture.h"
#include "data/ItemIds.h"
#include "engine/ui/Button.h"
#include "ui/ItemViewLayer.h"
#include "ui/Ukiwa.h"

namespace tvday {
namespace {

using SM = SoundManager::fileName;

// Path of the picture inside the open close-up. Both ways of combining aim at it: the drag drops
// on it and the selected pump taps it.
const std::string SHOWN = "GameScene/itemViewLayer/ItemViewLayer/itemViewLayer/item";

// Adds the way into an item's close-up through the bar, so that each test starts from taps a
// player could make.
class UkiwaTest : public TvDayTest {
protected:
    // The item's close-up opened from its slot: a tap selects it, a second opens it.
    void openItem(int item) {
        // The order matters: the second tap opens the close-up only because the slot is already
        // selected. The assertions here end just this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        select(item);
        ASSERT_TRUE(engine::Driver().tap(slotPoint(item)));
        seconds(0.6);
        ASSERT_NE(game()->getItemListLayer()->getOpenItemViewLayer(), nullptr);
    }
    // Null while no close-up is open, so the tests read its item only after openItem has
    // succeeded.
    static ItemViewLayer* itemView() { return game()->getItemListLayer()->getOpenItemViewLayer(); }
};

TEST_F(UkiwaTest, ThePumpOnTheSwimRingsCloseUpMakesTheFloatRingDroppedOrSelectedAndTapped) {
    for (bool drag : {true, false}) {
        SCOPED_TRACE(drag ? "pump dragged onto the ring" : "pump selected, the ring tapped");
        // The first pass uses up both items, so the second needs a fresh start.
        restart();
        startDay({}, {ItemIds::SWIM_RING, ItemIds::AIR_PUMP});
        hold(ItemIds::SWIM_RING);
        hold(ItemIds::AIR_PUMP);
        ASSERT_NO_FATAL_FAILURE(openItem(ItemIds::SWIM_RING));
        // The ring's close-up has a class of its own, unlike the pump's, and this is what lets it
        // take the pump.
        ASSERT_NE(dynamic_cast<Ukiwa*>(itemView()->item), nullptr);
        if (drag) {
            engine::Driver::Result result = engine::Driver().drag(slotPoint(ItemIds::AIR_PUMP), SHOWN, 12);
            ASSERT_TRUE(result) << result.message;
            // The pump flies onto the ring and pauses there before the two combine.
            seconds(ItemListLayer::DROP_FLIGHT + ItemListLayer::DROP_PAUSE);
        } else {
            // One tap only: a second on the selected slot would open the pump's own close-up
            // instead of leaving it ready for use on the ring.
            ASSERT_TRUE(engine::Driver().tap(slotPoint(ItemIds::AIR_PUMP)));
            seconds(0.1);
            ASSERT_EQ(ItemManager::getInstance()->getCurrentItemType(), ItemIds::AIR_PUMP);
            ASSERT_TRUE(tapPath(SHOWN));
        }
        // Times run from the end of the drop's pause or from the tap: at 1.1 s the pump has
        // sounded but nothing is used, by 2.55 s the exchange is saved, and by 5.1 s the mixing
        // sound has played once.
        seconds(1.1);
        EXPECT_EQ(played(SM::AIRPOMP), 1);
        EXPECT_FALSE(used(ItemIds::SWIM_RING)) << "the ring blows up under the dark tint first";
        seconds(1.45);
        EXPECT_TRUE(savedUsed(ItemIds::SWIM_RING));
        EXPECT_TRUE(savedUsed(ItemIds::AIR_PUMP));
        EXPECT_TRUE(savedGot(ItemIds::INFLATED_SWIM_RING));
        EXPECT_FALSE(savedUsed(ItemIds::INFLATED_SWIM_RING));
        seconds(2.55);
        EXPECT_EQ(played(SM::ITEM_MIX), 1);
        ASSERT_TRUE(tapPath("GameScene/itemViewLayer/ItemViewLayer/close"));
        seconds(0.6);
        ItemListLayer* bar = game()->getItemListLayer();
        // A negative slot means the item is not in the bar; 0 is a valid slot, hence GE and LT
        // against 0.
        EXPECT_GE(bar->slotOf(ItemIds::INFLATED_SWIM_RING), 0);
        EXPECT_LT(bar->slotOf(ItemIds::SWIM_RING), 0);
        EXPECT_LT(bar->slotOf(ItemIds::AIR_PUMP), 0);
    }
}

TEST_F(UkiwaTest, TheSwimRingOnThePumpsCloseUpIsRefusedAndNothingIsLost) {
    startDay({}, {ItemIds::SWIM_RING, ItemIds::AIR_PUMP});
    hold(ItemIds::SWIM_RING);
    hold(ItemIds::AIR_PUMP);
    ASSERT_NO_FATAL_FAILURE(openItem(ItemIds::AIR_PUMP));
    EXPECT_EQ(dynamic_cast<ItemLayer*>(itemView()->item), nullptr) << "the pump is a plain picture";
    engine::Driver::Result result = engine::Driver().drag(slotPoint(ItemIds::SWIM_RING), SHOWN, 12);
    // Success here means only that the gesture was carried out; the refusal shows in the progress
    // and the slots below.
    ASSERT_TRUE(result) << result.message;
    // Longer than the 2.55 s in which an accepted pair is saved.
    seconds(3.0);
    EXPECT_FALSE(savedUsed(ItemIds::SWIM_RING));
    EXPECT_FALSE(savedUsed(ItemIds::AIR_PUMP));
    EXPECT_FALSE(savedGot(ItemIds::INFLATED_SWIM_RING));
    ItemListLayer* bar = game()->getItemListLayer();
    EXPECT_GE(bar->slotOf(ItemIds::SWIM_RING), 0) << "back in its slot";
    EXPECT_GE(bar->slotOf(ItemIds::AIR_PUMP), 0);
}

TEST_F(UkiwaTest, ResetItemPositionsPutsEverySlotBackAndEndsTheDragUnderWay) {
    startDay({}, {ItemIds::SWIM_RING, ItemIds::AIR_PUMP, ItemIds::INFLATED_SWIM_RING});
    for (int item : {ItemIds::SWIM_RING, ItemIds::AIR_PUMP, ItemIds::INFLATED_SWIM_RING}) hold(item);
    ItemListLayer* bar = game()->getItemListLayer();
    // Home positions, noted before anything moves and in the item order that the check with k
    // repeats below.
    std::vector<engine::Vec2> homes;
    for (int item : {ItemIds::SWIM_RING, ItemIds::AIR_PUMP, ItemIds::INFLATED_SWIM_RING})
        homes.push_back(bar->itemBtns[static_cast<size_t>(bar->slotOf(item))]->getPosition());
    // One slot dragged away under the finger, another left moved and grown by a flight.
    engine::Driver driver;
    const engine::Vec2 start = slotPoint(ItemIds::AIR_PUMP);
    ASSERT_TRUE(driver.touchDown(start));
    seconds(0.02);
    ASSERT_TRUE(driver.touchMove(engine::Vec2(start.x, start.y - 300)));
    seconds(0.02);
    // Without a drag really under way, the check after the reset would pass without proving
    // anything.
    ASSERT_TRUE(bar->isDragging);
    engine::ui::Button* moved = bar->itemBtns[static_cast<size_t>(bar->slotOf(ItemIds::INFLATED_SWIM_RING))];
    moved->setPosition(engine::Vec2(10, 10));
    moved->setScale(3.0f);
    // Called while the finger is still down, so the reset itself has to end the drag.
    bar->resetItemPositions();
    EXPECT_FALSE(bar->isDragging);
    EXPECT_EQ(bar->touchPoint, engine::Vec2(0, 0));
    int k = 0;
    for (int item : {ItemIds::SWIM_RING, ItemIds::AIR_PUMP, ItemIds::INFLATED_SWIM_RING}) {
        SCOPED_TRACE(item);
        engine::ui::Button* button = bar->itemBtns[static_cast<size_t>(bar->slotOf(item))];
        EXPECT_EQ(button->getPosition(), homes[static_cast<size_t>(k++)]);
        // Compared with the slot's own home scale rather than with 1, after the 3.0 set above.
        EXPECT_FLOAT_EQ(button->getScale(), bar->homeScales[static_cast<size_t>(bar->slotOf(item))]);
    }
    // The release still arrives after the reset and must not count as a drop of the pump.
    ASSERT_TRUE(driver.touchUp(engine::Vec2(start.x, start.y - 300)));
    seconds(0.5);
    EXPECT_FALSE(used(ItemIds::AIR_PUMP)) << "the finger let go over nothing uses nothing";
    EXPECT_GE(bar->slotOf(ItemIds::AIR_PUMP), 0);
}

}  // namespace
}  // namespace tvday
