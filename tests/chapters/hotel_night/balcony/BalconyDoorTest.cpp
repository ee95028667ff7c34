// The balcony door of view 6 played through the driver: the knock while it is locked, the door
// opening by itself once the phone has unlocked it (from the room and from the phone's key), the
// balcony and its parasol behind the open door.

#include <gtest/gtest.h>

#include "../bed/View6Fixture.h"
#include "chapters/hotel_night/Balcony6.h"
#include "chapters/hotel_night/BalconyParasol6.h"
#include "chapters/hotel_night/Bed6.h"
#include "chapters/hotel_night/Door6.h"
#include "chapters/hotel_night/HotelNight5_8.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "ui/ItemViewLayer.h"
#include "ui/SmartPhone.h"

namespace {

class BalconyDoorTest : public view6test::View6Test {
protected:
    static bool isRoomOnTop() { return top<HotelNight5_8>() != nullptr; }
};

TEST_F(BalconyDoorTest, TheLockedDoorKnocksAndTakesNoTapForASecondAfterEachKnock) {
    startHotel();
    ASSERT_TRUE(tapWall(RIGHT, "door"));
    ASSERT_NE(top<Door6>(), nullptr);
    EXPECT_EQ(opacityIn("Door6", "open"), 0);
    ASSERT_TRUE(tapIn("Door6", "touch"));
    EXPECT_EQ(played(SoundManager::fileName::KNOCK), 1);
    EXPECT_FALSE(shownIn("Door6", "touch"));
    seconds(0.8);
    EXPECT_FALSE(tapPath(pathIn("Door6", "touch"))) << "within the second the spot is gone";
    seconds(0.15);
    ASSERT_TRUE(tapIn("Door6", "touch"));
    EXPECT_EQ(played(SoundManager::fileName::KNOCK), 2);
    seconds(1.0);
    EXPECT_EQ(top<Balcony6>(), nullptr);
    EXPECT_EQ(opacityIn("Door6", "open"), 0);
    EXPECT_FALSE(complete(ConditionIds::BALCONY_DOOR_OPENED));
}

// No item is used on the door: the phone and the cup dragged onto it go back to the bar.
TEST_F(BalconyDoorTest, ItemsDroppedOnTheDoorAreRefused) {
    openOver<Door6>({{}, {ConditionIds::LINE_DRAWING_SOLVED, ConditionIds::PHONE_LOCK_SOLVED}},
                    {ItemIds::SMART_PHONE, 1037});
    for (int item : {ItemIds::SMART_PHONE, 1037}) {
        SCOPED_TRACE(item);
        dragOnto(item, "Door6", "touch");
        EXPECT_FALSE(used(item));
        EXPECT_GE(game()->getItemListLayer()->slotOf(item), 0) << "back in the bar";
    }
    EXPECT_FALSE(complete(ConditionIds::BALCONY_DOOR_UNLOCKED));
    EXPECT_EQ(opacityIn("Door6", "open"), 0);
    EXPECT_NE(top<Door6>(), nullptr);
}

// The phone's cut-scene was cut off before it pushed the door: the door opens when drawn from the
// room, with no input block of its own, and pops itself through the black fade.
TEST_F(BalconyDoorTest, UnlockedButNotYetOpenedTheDoorOpensOnceWhenDrawnAndClosesItself) {
    openOver<Door6>({{ItemIds::SMART_PHONE}, {ConditionIds::BALCONY_DOOR_UNLOCKED}});
    EXPECT_TRUE(complete(ConditionIds::BALCONY_DOOR_OPENED)) << "recorded at the start of the sequence";
    EXPECT_EQ(opacityIn("Door6", "open"), 0);
    seconds(2.3);
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_OLD), 0);
    seconds(0.3);
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_OLD), 1);
    seconds(0.8);
    const int fading = opacityIn("Door6", "open");
    EXPECT_GT(fading, 0);
    EXPECT_LT(fading, 255);
    ASSERT_TRUE(tapIn("Door6", "touch")) << "no input block during the opening";
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN), 1);
    EXPECT_EQ(top<Balcony6>(), nullptr) << "a tap while it fades in does not open the balcony";
    seconds(1.3);
    EXPECT_EQ(opacityIn("Door6", "open"), 255);
    // Popped 1.5 s after the fade-in through the fade, whose callback runs 1.5 s after its start.
    seconds(2.4);
    EXPECT_NE(top<Door6>(), nullptr);
    seconds(0.3);
    EXPECT_TRUE(isRoomOnTop());
    EXPECT_EQ(depth(), 1u);
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_OLD), 1);
}

// The door's self-close pops only itself: left during the opening it closes nothing later, and
// with the balcony opened over it in the wait before the fade, the balcony stays.
TEST_F(BalconyDoorTest, TheOpeningDoorNeverPopsALayerOtherThanItself) {
    openOver<Bed6>({{ItemIds::SMART_PHONE}, {ConditionIds::BALCONY_DOOR_UNLOCKED}});
    game()->addObjectLayer(Door6::create());
    seconds(3.0);
    back();
    ASSERT_NE(top<Bed6>(), nullptr);
    seconds(6.0);
    EXPECT_NE(top<Bed6>(), nullptr) << "the door left early closes nothing";
    EXPECT_EQ(depth(), 2u);
    EXPECT_TRUE(complete(ConditionIds::BALCONY_DOOR_OPENED));

    restart();
    openOver<Bed6>({{ItemIds::SMART_PHONE}, {ConditionIds::BALCONY_DOOR_UNLOCKED}});
    game()->addObjectLayer(Door6::create());
    seconds(4.6);
    ASSERT_EQ(opacityIn("Door6", "open"), 255);
    ASSERT_TRUE(tapIn("Door6", "touch"));
    ASSERT_NE(top<Balcony6>(), nullptr);
    seconds(6.0);
    EXPECT_NE(top<Balcony6>(), nullptr) << "the fade found the door no longer on top";
    EXPECT_EQ(depth(), 4u);
}

TEST_F(BalconyDoorTest, TheOpenDoorLeadsToTheBalconyAndItsParasolAndIsRedrawnOpenWithoutASecondOpening) {
    openOver<Door6>({{ItemIds::SMART_PHONE}, {ConditionIds::BALCONY_DOOR_UNLOCKED, ConditionIds::BALCONY_DOOR_OPENED}});
    EXPECT_EQ(opacityIn("Door6", "open"), 255) << "open at once";
    ASSERT_TRUE(tapIn("Door6", "touch"));
    ASSERT_NE(top<Balcony6>(), nullptr);
    ASSERT_TRUE(tapIn("Balcony6", "touch"));
    ASSERT_NE(top<BalconyParasol6>(), nullptr);
    back();
    ASSERT_NE(top<Balcony6>(), nullptr);
    back();
    ASSERT_NE(top<Door6>(), nullptr);
    EXPECT_EQ(opacityIn("Door6", "open"), 255);
    seconds(8.0);
    EXPECT_NE(top<Door6>(), nullptr) << "the open door does not close itself";
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_OLD), 0);
    EXPECT_EQ(played(SoundManager::fileName::KNOCK), 0);
}

// The unlocked phone's key slid up in the item close-up: the phone's cut-scene pushes the door,
// which opens, pops itself while the screen is blocked and leaves the room on top.
TEST_F(BalconyDoorTest, ThePhonesKeyPushesTheDoorWhichOpensAndLeavesTheRoomOnTop) {
    ItemManager::getInstance()->getItem(ItemIds::SMART_PHONE)->obtainItem();
    openOver<Door6>({{}, {ConditionIds::LINE_DRAWING_SOLVED, ConditionIds::PHONE_LOCK_SOLVED}});
    back();
    ASSERT_TRUE(isRoomOnTop());
    select(ItemIds::SMART_PHONE);
    ASSERT_TRUE(engine::Driver().tap(slotPoint(ItemIds::SMART_PHONE)));
    seconds(0.4);
    ItemViewLayer* view = game()->getItemListLayer()->getOpenItemViewLayer();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(dynamic_cast<SmartPhone*>(view->item), nullptr);
    stroke({{320, 600}, {320, 610}, {320, 620}, {320, 630}, {320, 640}});
    EXPECT_TRUE(complete(ConditionIds::BALCONY_DOOR_UNLOCKED));
    EXPECT_TRUE(used(ItemIds::SMART_PHONE));
    seconds(3.9);
    ASSERT_NE(top<Door6>(), nullptr) << "pushed while the screen is black";
    EXPECT_TRUE(complete(ConditionIds::BALCONY_DOOR_OPENED));
    EXPECT_EQ(opacityIn("Door6", "open"), 0);
    EXPECT_FALSE(tapPath(pathIn("Door6", "touch"))) << "the cut-scene blocks input";
    seconds(2.7);
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_OLD), 1);
    seconds(5.0);
    EXPECT_TRUE(isRoomOnTop()) << "the door popped itself";
    EXPECT_EQ(depth(), 1u);
    EXPECT_TRUE(shownOnWall(RIGHT, "open")) << "the room shows its balcony door open";
    EXPECT_FALSE(shownOnWall(RIGHT, "close"));
    seconds(2.0);
    EXPECT_TRUE(buttonsShown()) << "input and buttons return";

    // Every later door is open and leads out.
    ASSERT_TRUE(tapWall(RIGHT, "door"));
    ASSERT_NE(top<Door6>(), nullptr);
    EXPECT_EQ(opacityIn("Door6", "open"), 255);
    ASSERT_TRUE(tapIn("Door6", "touch"));
    EXPECT_NE(top<Balcony6>(), nullptr);
}

}  // namespace
