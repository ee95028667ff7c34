// The cameraman's close-ups played as a player does: the camera dropped on his hand for the
// binoculars, the bag's lock through its buttons, the rod's tip taken, the pictures around him.

#include "LeftFixture.h"
#include "chapters/beach/CameraMan19.h"
#include "chapters/beach/CameraManBag19.h"
#include "chapters/beach/CameraManHand19.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace lefttest {
namespace {

using CameraManTest = LeftTest;

// The camera is traded for the binoculars, and the result must show in three places: the man's
// close-up, the sand castle and the hand. Each is looked at before and after the trade, so a layer
// that ignores the camera's state is noticed.
TEST_F(CameraManTest, CameraForTheBinocularsThenTheCameraShowsAround) {
    startBeach({}, {ItemIds::CAMERA});
    pushOver<CameraMan19>();
    EXPECT_FALSE(shownIn("CameraMan19", "camera"));
    ASSERT_TRUE(tapIn("CameraMan19", "sand", 0.3));
    ASSERT_EQ(topName(), "SandCastle19");
    EXPECT_FALSE(shownIn("SandCastle19", "camera"));
    back(0.4);
    ASSERT_TRUE(tapIn("CameraMan19", "cameraman", 0.3));
    ASSERT_EQ(topName(), "CameraManHand19");
    EXPECT_EQ(opacityIn("CameraManHand19", "camera"), 0);

    // Another item does nothing on the hand.
    ItemManager::getInstance()->getItem(ItemIds::BEACH_KNIFE)->obtainItem();
    // 1092 is the knife obtained just above. The macro matters because an ASSERT inside a helper
    // leaves only that helper; the wrapper makes its failure stop the test.
    ASSERT_NO_FATAL_FAILURE(dragOnto(1092, "CameraManHand19", "touch"));
    EXPECT_EQ(opacityIn("CameraManHand19", "camera"), 0);
    EXPECT_TRUE(buttonsShown());

    // The lambda tells that the use has taken effect: the camera's picture on the hand has begun
    // to appear.
    ASSERT_NO_FATAL_FAILURE(useOn(ItemIds::CAMERA, "CameraManHand19", "touch", true,
                                  [] { return opacityIn("CameraManHand19", "camera") > 0; }));
    EXPECT_FALSE(buttonsShown());
    EXPECT_FALSE(played(SoundManager::fileName::CAMERA_1));
    // The exchange has two steps: the shutter is heard within the first second while the camera
    // still counts as unused, and the items change hands by the second one.
    seconds(1.0);
    EXPECT_TRUE(played(SoundManager::fileName::CAMERA_1));
    EXPECT_FALSE(used(ItemIds::CAMERA));
    seconds(1.0);
    // Read from the saved state, so the camera's loss and the binoculars' gain must both be stored
    // by now and not only held in memory.
    EXPECT_TRUE(savedUsed(ItemIds::CAMERA));
    EXPECT_TRUE(savedGot(ItemIds::BEACH_BINOCULARS));
    EXPECT_FALSE(used(ItemIds::BEACH_BINOCULARS));
    // The view of the new item has to be closed before the header and footer return.
    closeItemView();
    EXPECT_TRUE(buttonsShown());
    ASSERT_NO_FATAL_FAILURE(backTo("CameraMan19"));
    EXPECT_TRUE(shownIn("CameraMan19", "camera"));
    ASSERT_TRUE(tapIn("CameraMan19", "sand", 0.3));
    EXPECT_TRUE(shownIn("SandCastle19", "camera"));
    back(0.4);
    ASSERT_TRUE(tapIn("CameraMan19", "cameraman", 0.3));
    // Full opacity straight after opening: on later visits the camera is drawn in place, without
    // the fade of the exchange.
    EXPECT_EQ(opacityIn("CameraManHand19", "camera"), 255);
    back(0.4);
    ASSERT_TRUE(tapIn("CameraMan19", "ukiwa", 0.3));
    EXPECT_EQ(topName(), "UkiwaFloor19");
}

// The bar has no free slot except the one the camera gives up. The trade must therefore not be
// refused as an ordinary pick-up with a full bar is.
TEST_F(CameraManTest, FullBarStillTakesTheBinocularsForTheCamera) {
    startBeach();
    pushOver<CameraManHand19>();
    ASSERT_NO_FATAL_FAILURE(fillBar({ItemIds::CAMERA}));
    ASSERT_NO_FATAL_FAILURE(useOn(ItemIds::CAMERA, "CameraManHand19", "touch", true,
                                  [] { return opacityIn("CameraManHand19", "camera") > 0; }));
    seconds(2.2);
    EXPECT_TRUE(used(ItemIds::CAMERA));
    EXPECT_TRUE(got(ItemIds::BEACH_BINOCULARS));
    // A slot of 0 or more means the binoculars really are in the bar; being marked as got would
    // not prove that.
    EXPECT_GE(game()->getItemListLayer()->slotOf(ItemIds::BEACH_BINOCULARS), 0) << "the camera's slot is free for them";
}

TEST_F(CameraManTest, BagOpensOnceByItselfAfterItsLockThenOnATap) {
    startBeach();
    pushOver<CameraMan19>();
    ASSERT_TRUE(tapIn("CameraMan19", "bag", 0.3));
    ASSERT_EQ(topName(), "CameraManBag19");
    EXPECT_FALSE(shownIn("CameraManBag19", "open"));
    EXPECT_FALSE(shownIn("CameraManBag19", "item"));
    ASSERT_TRUE(tapIn("CameraManBag19", "touch", 0.3));
    ASSERT_EQ(topName(), "CameraManBagInput19");
    // The 0.0 keeps any wait off the end of the entry, so the times below count from the last
    // press: 0.25 s unsolved, 0.35 s solved, 1.45 s back at the bag, 2.55 s open.
    ASSERT_NO_FATAL_FAILURE(setDigits("CameraManBagInput19", CameraManBagInput19::CORRECT_PASSWORDS, 0.0));
    // Solved 0.3 s after the last press, popped a second later.
    seconds(0.25);
    EXPECT_FALSE(complete(ConditionIds::CAMERA_MAN_BAG_LOCK_SOLVED));
    seconds(0.1);
    EXPECT_TRUE(savedComplete(ConditionIds::CAMERA_MAN_BAG_LOCK_SOLVED));
    EXPECT_TRUE(played(SoundManager::fileName::CORRECT));
    EXPECT_EQ(CameraManBagInput19::currentPasswords, CameraManBagInput19::DEFAULT_PASSWORDS);
    seconds(1.1);
    ASSERT_EQ(topName(), "CameraManBag19");
    // Recorded as opened while still drawn shut, so leaving during the next second cannot lose the
    // opening.
    EXPECT_TRUE(savedComplete(ConditionIds::CAMERA_MAN_BAG_OPENED));
    EXPECT_FALSE(shownIn("CameraManBag19", "open"));
    seconds(1.1);
    EXPECT_TRUE(shownIn("CameraManBag19", "open"));
    EXPECT_TRUE(played(SoundManager::fileName::DOOR_OPEN_LIGHT));
    seconds(1.0);
    ASSERT_NO_FATAL_FAILURE(takeItem("CameraManBag19", "item", ItemIds::BEACH_FISHING_ROD_TIP));
    back(0.4);

    // Later openings start shut and open on a tap, empty once the tip is taken.
    ASSERT_TRUE(tapIn("CameraMan19", "bag", 0.3));
    EXPECT_FALSE(shownIn("CameraManBag19", "open"));
    // Longer than the 1 s of the automatic opening, which must happen only on the first return
    // from the lock.
    seconds(1.5);
    EXPECT_FALSE(shownIn("CameraManBag19", "open"));
    ASSERT_TRUE(tapIn("CameraManBag19", "touch", 0.3));
    EXPECT_EQ(topName(), "CameraManBag19");
    EXPECT_TRUE(shownIn("CameraManBag19", "open"));
    EXPECT_FALSE(shownIn("CameraManBag19", "item"));
}

TEST_F(CameraManTest, LeavingWithinTheOpeningSecondLeavesTheBagOpenedForTheNextTap) {
    // Only the lock is marked as solved, so showing the bag counts as its first opening and
    // records it at once.
    openBeach<CameraManBag19>({{}, {ConditionIds::CAMERA_MAN_BAG_LOCK_SOLVED}});
    EXPECT_TRUE(savedComplete(ConditionIds::CAMERA_MAN_BAG_OPENED));
    back(0.4);
    // The opening was due within this time. Its sound must not be heard, which shows that the
    // delayed step ended with the layer that started it.
    seconds(1.5);
    EXPECT_FALSE(played(SoundManager::fileName::DOOR_OPEN_LIGHT));
    pushOver<CameraManBag19>();
    seconds(1.5);
    EXPECT_FALSE(shownIn("CameraManBag19", "open"));
    // The automatic opening is spent although it was never seen, so the tap has to open the bag
    // with the tip inside.
    ASSERT_TRUE(tapIn("CameraManBag19", "touch", 0.3));
    EXPECT_TRUE(shownIn("CameraManBag19", "open"));
    EXPECT_TRUE(shownIn("CameraManBag19", "item"));
}

// The exchange lasts about 2 s and the camera stays unused for the first part of it, so the used
// mark alone could not stop a second start.
TEST_F(CameraManTest, SecondUseDuringTheExchangeDoesNothing) {
    startBeach({}, {ItemIds::CAMERA});
    auto* hand = pushOver<CameraManHand19>();
    ASSERT_NO_FATAL_FAILURE(select(ItemIds::CAMERA));
    ASSERT_TRUE(tapIn("CameraManHand19", "touch", 0.5));
    EXPECT_FALSE(hand->canMix());
    // Called directly, past the canMix() check, so mix() itself must refuse while the exchange
    // runs. One shutter sound after 0.5 + 2.0 = 2.5 s shows that nothing ran twice.
    hand->mix();
    seconds(2.0);
    EXPECT_EQ(played(SoundManager::fileName::CAMERA_1), 1);
    EXPECT_TRUE(used(ItemIds::CAMERA));
    EXPECT_TRUE(got(ItemIds::BEACH_BINOCULARS));
}

}  // namespace
}  // namespace lefttest
