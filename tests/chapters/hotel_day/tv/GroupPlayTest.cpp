// The TV board and the beach played through as a player does, from the key in hand (item 1057):
// taps by node path, items dragged from the bar, the locks through their keys. The steps of other
// corners of the room (the toaster, the bed, the air pump, the clock) are set as their progress
// where the play reaches them; the board and the door are opened over the room as its spots do.

#include "TvDayFixture.h"
#include "chapters/hotel_day/Door9.h"
#include "chapters/hotel_day/TvBoard9.h"
#include "chapters/hotel_day/TvBoardCenterInput9.h"
#include "chapters/hotel_day/TvBoardRightInput9.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace tvday {
namespace {

using GroupPlayTest = TvDayTest;

TEST_F(GroupPlayTest, FromTheKeyToTheGlassOnTheBeachChair) {
    startDay({}, {1057});

    // The key in the left door, the book behind it, the book back on the shelf.
    pushOver<TvBoard9>();
    ASSERT_TRUE(tapIn("TvBoard9", "left", 0.4));
    ASSERT_TRUE(tapIn("TvBoardLeft9", "touch", 0.4));
    ASSERT_NO_FATAL_FAILURE(dropOn(1057, "TvBoardKey9", "touch"));
    seconds(6.3);
    ASSERT_EQ(topName(), "TvBoardLeft9");
    ASSERT_NO_FATAL_FAILURE(takeItem("TvBoardLeft9", "open/item", 1045));
    ASSERT_NO_FATAL_FAILURE(backTo("TvBoard9"));
    ASSERT_TRUE(tapIn("TvBoard9", "center", 0.4));
    ASSERT_TRUE(tapIn("TvBoardCenter9", "book_touch", 0.4));
    ASSERT_NO_FATAL_FAILURE(dropOn(1045, "TvBoardBooksBroken9", "touch"));
    seconds(3.5);
    ASSERT_EQ(topName(), "TvBoardBooks9");
    EXPECT_TRUE(shownIn("TvBoardBooks9", "spines")) << "the right lock's clue";

    // The right lock from the spines, the hammer behind its door.
    ASSERT_NO_FATAL_FAILURE(backTo("TvBoard9"));
    ASSERT_TRUE(tapIn("TvBoard9", "right", 0.4));
    ASSERT_TRUE(tapIn("TvBoardRight9", "touch", 0.4));
    ASSERT_NO_FATAL_FAILURE(pressKeys("TvBoardRightInput9", TvBoardRightInput9::CORRECT_ARRAY));
    seconds(2.6);
    ASSERT_EQ(topName(), "TvBoardRight9");
    ASSERT_NO_FATAL_FAILURE(takeItem("TvBoardRight9", "open/item", 1050));
    ASSERT_NO_FATAL_FAILURE(backTo("HotelDaytime9_12"));

    // The hammer on the glass case, the bell, the waiter's bread.
    pushOver<Door9>();
    ASSERT_TRUE(tapIn("Door9", "chair", 0.4));
    ASSERT_NO_FATAL_FAILURE(dropOn(1050, "BeachChair9", "touch"));
    seconds(2.1);
    ASSERT_TRUE(tapIn("BeachChair9", "touch", 0.4));
    ASSERT_TRUE(tapIn("Bell9", "touch", 8.1));
    ASSERT_EQ(topName(), "Door9");
    ASSERT_TRUE(tapIn("Door9", "waiter_touch", 0.4));
    EXPECT_TRUE(shownIn("BreadDish9", "rolls")) << "the dish's rolls";
    ASSERT_NO_FATAL_FAILURE(takeItem("BreadDish9", "bread", 1046));
    ASSERT_NO_FATAL_FAILURE(backTo("HotelDaytime9_12"));

    // The bread is toasted on the right wall: then the centre lock from the toaster's pops, the battery.
    ItemManager::getInstance()->removeItem(ItemIds::BREAD);
    pushOver<TvBoard9>();
    ASSERT_TRUE(tapIn("TvBoard9", "center", 0.4));
    ASSERT_TRUE(tapIn("TvBoardCenter9", "touch", 0.4));
    ASSERT_NO_FATAL_FAILURE(pressKeys("TvBoardCenterInput9", TvBoardCenterInput9::CORRECT_ARRAY));
    seconds(2.6);
    ASSERT_EQ(topName(), "TvBoardCenter9");
    ASSERT_NO_FATAL_FAILURE(takeItem("TvBoardCenter9", "open/item", 1051));
    ASSERT_NO_FATAL_FAILURE(backTo("HotelDaytime9_12"));

    // The clock brings the woman to the beach (2105), the bed gives the swim ring and the
    // washbasin the pump: blown up in the ring's close-up, the float ring sends her away.
    ProgressManager::getInstance()->complateCondition(ConditionIds::CLOCK_SOLVED);
    ItemManager::getInstance()->addItem(ItemIds::SWIM_RING);
    ItemManager::getInstance()->addItem(ItemIds::AIR_PUMP);
    closeItemView();
    select(ItemIds::SWIM_RING);
    ASSERT_TRUE(engine::Driver().tap(slotPoint(1047)));
    seconds(0.6);
    engine::Driver::Result result =
        engine::Driver().drag(slotPoint(1049), "GameScene/itemViewLayer/ItemViewLayer/itemViewLayer/item", 12);
    ASSERT_TRUE(result) << result.message;
    seconds(6.0);
    ASSERT_TRUE(got(ItemIds::INFLATED_SWIM_RING));
    closeItemView();
    pushOver<Door9>();
    EXPECT_TRUE(shownIn("Door9", "woman"));
    ASSERT_TRUE(tapIn("Door9", "parasol", 0.4));
    ASSERT_NO_FATAL_FAILURE(dropOn(1048, "Parasol9", "touch"));
    seconds(5.0);
    ASSERT_EQ(topName(), "Door9");
    ASSERT_TRUE(tapIn("Door9", "parasol", 0.4));
    ASSERT_NO_FATAL_FAILURE(takeItem("BeachChair9", "item", 1053));

    for (int item : {1045, 1046, 1050, 1051, 1053}) EXPECT_TRUE(savedGot(item)) << item;
    for (int item : {1045, 1050, 1057, 1048}) EXPECT_TRUE(savedUsed(item)) << item;
    for (int condition : {2101, 2102, 2103, 2034, 2035, 2036, 2037}) EXPECT_TRUE(savedComplete(condition)) << condition;
}

}  // namespace
}  // namespace tvday
