// The right wall played in the chapter's order as a player would, each hub pushed where the
// room's spot would push it and everything else done by taps on node paths, items dragged from
// the bar and the box's digits pressed: the pitch, the board glued and mended, the waiter called
// for the ice pick, the book fished up, the hut opened for the tank, the guest's scissors taken
// once the chalk is used, the line cut and the box opened for the key. Items the other walls
// give are handed over as they would arrive.

#include "RightFixture.h"
#include "chapters/beach/Boat18.h"
#include "chapters/beach/BoatBox18.h"
#include "chapters/beach/Cottage18.h"
#include "chapters/beach/PitchingMachine18.h"
#include "chapters/beach/Safer18.h"
#include "chapters/beach/Table18.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace righttest {
namespace {

class GroupPlayTest : public RightTest {
protected:
    // An item from another wall, arriving while the room is on top.
    void receive(int item) {
        ASSERT_EQ(depth(), 1u) << "back in the room";
        hold(item);
        seconds(0.1);
    }
    template <typename T>
    void fromRoom() {
        ASSERT_EQ(depth(), 1u) << "back in the room";
        pushOver<T>();
    }
    void drag(int item, const std::string& layer, const std::string& node, double wait) {
        dragOnto(item, layer, node);
        seconds(wait);
    }
};

TEST_F(GroupPlayTest, TheRightWallInTheChaptersOrder) {
    startBeach();
    // The tennis ball from the red cooler box: the pitch.
    receive(ItemIds::TENNIS_BALL);
    fromRoom<PitchingMachine18>();
    drag(ItemIds::TENNIS_BALL, "PitchingMachine18", "touch", 18.6);
    EXPECT_TRUE(used(ItemIds::TENNIS_BALL));
    back(0.3);
    // The glue from the guitar case, then the piece from the sand: the board mended.
    receive(ItemIds::BEACH_BOND);
    fromRoom<Safer18>();
    drag(ItemIds::BEACH_BOND, "Safer18", "touch", 1.1);
    EXPECT_TRUE(complete(ConditionIds::SURFBOARD_GLUED));
    hold(ItemIds::SURFBOARD_BROKEN);
    drag(ItemIds::SURFBOARD_BROKEN, "Safer18", "touch", 5.1);
    EXPECT_TRUE(used(ItemIds::SURFBOARD_BROKEN));
    EXPECT_EQ(depth(), 1u);
    // The table: the bell, the waiter, the ice pick.
    fromRoom<Table18>();
    ASSERT_TRUE(tapIn("Table18", "table", 0.3));
    ASSERT_TRUE(tapIn("TableBell18", "touch", 6.1));
    ASSERT_TRUE(tapIn("Table18", "table", 0.3));
    ASSERT_TRUE(tapIn("WaiterHand18", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::ICE_PICK));
    closeItemView();
    back(0.3);
    back(0.3);
    // The rod, mended in the item close-up: the book.
    receive(ItemIds::BEACH_FISHING_ROD);
    fromRoom<Boat18>();
    ASSERT_TRUE(tapIn("Boat18", "touch", 0.3));
    drag(ItemIds::BEACH_FISHING_ROD, "BoatSea18", "touch", 4.3);
    EXPECT_TRUE(got(ItemIds::WEDDING_BOOK));
    closeItemView();
    back(0.3);
    back(0.3);
    // The hut's key from the buried toolbox: the tank.
    receive(ItemIds::COTTAGE_KEY);
    fromRoom<Cottage18>();
    ASSERT_TRUE(tapIn("Cottage18", "touch", 0.3));
    drag(ItemIds::COTTAGE_KEY, "CottageKey18", "touch", 6.1);
    ASSERT_TRUE(tapIn("Cottage18", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::AIR_TANK));
    closeItemView();
    back(0.3);
    // The chalk written on the front's menu board: the guest leaves his scissors.
    Item* chalk = ItemManager::getInstance()->getItem(ItemIds::BEACH_CHALK);
    chalk->obtainItem();
    chalk->use();
    fromRoom<Table18>();
    ASSERT_TRUE(tapIn("Table18", "board", 0.3));
    EXPECT_TRUE(shownIn("MenuSign18", "price")) << "the box's number";
    back(0.3);
    ASSERT_TRUE(tapIn("Table18", "scissors", 0.5));
    EXPECT_TRUE(got(ItemIds::BEACH_SCISSORS));
    closeItemView();
    back(0.3);
    // The line cut, the box opened on its number, the key taken.
    fromRoom<Boat18>();
    ASSERT_TRUE(tapIn("Boat18", "touch", 0.3));
    drag(ItemIds::BEACH_SCISSORS, "BoatYarn18", "touch", 6.1);
    ASSERT_TRUE(tapIn("Boat18", "box", 0.3));
    ASSERT_TRUE(tapIn("BoatBox18", "touch", 0.3));
    enterDigits(BoatBoxInput18::CORRECT_PASSWORDS);
    seconds(3.5);
    ASSERT_TRUE(tapIn("BoatBox18", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::HEART_BOX_KEY));
    EXPECT_TRUE(faultLines().empty());
}

}  // namespace
}  // namespace righttest
