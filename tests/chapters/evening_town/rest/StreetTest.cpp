// The street before the evening restaurant played through the driver: the cyclist's ride with
// and without the banana peel on the road, the throw, the fall that opens the restaurant, and
// the back button's double pop from a restaurant reached over the street.

#include "RestFixture.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "framework/GameManager.h"

namespace eveningrest {
namespace {

// Steps the rider along the road and compares his x, the input block and the visible buttons with
// the stage of the ride. A tap rings the bell and, half a second later, he moves left from START_X
// until he is below END_X. A peel on the road turns that ride into a fall, and once CYCLIST_FELL
// is set the same touch spot opens the restaurant instead. The helpers read the live scene, so
// they are called only while the street is open.
class StreetTest : public EveningRestTest {
protected:
    OverThere21* street() { return top<OverThere21>(); }
    static float riderX() { return nodeIn("OverThere21", "action")->getPositionX(); }
    static bool blocked() { return GameManager::getInstance()->isIgnoringInteractionEvents(); }
};

TEST_F(StreetTest, ARideWithNoPeelFreesInputAfterHalfASecondAndEndsPastTheLeftEdge) {
    openOverEvening<OverThere21>();
    EXPECT_FALSE(shownIn("OverThere21", "banana"));
    // With a wait of 0.0 the checks below see the moment of the tap: the bell has rung and input
    // is blocked, but he has not moved.
    ASSERT_TRUE(tapIn("OverThere21", "touch", 0.0));
    EXPECT_EQ(played(SoundManager::fileName::BICYCLE_BELL), 1);
    EXPECT_FLOAT_EQ(riderX(), OverThere21::START_X);
    EXPECT_TRUE(blocked());
    seconds(0.55);
    EXPECT_FALSE(blocked()) << "input is free again after 0.5 s";
    EXPECT_TRUE(buttonsShown());
    EXPECT_LT(riderX(), OverThere21::START_X) << "he rides 5 points a frame";
    ASSERT_TRUE(tapIn("OverThere21", "touch", 0.0));
    EXPECT_EQ(played(SoundManager::fileName::BICYCLE_BELL), 1) << "a second tap during the ride does nothing";
    // More than the 301 steps a whole ride takes plus the frame that notices its end, so he is
    // surely past the edge.
    engine::Driver().step(320);
    EXPECT_LT(riderX(), OverThere21::END_X);
    EXPECT_FALSE(street()->isRiding());
    EXPECT_FALSE(complete(ConditionIds::CYCLIST_FELL));
    EXPECT_FALSE(blocked());
    ASSERT_TRUE(tapIn("OverThere21", "touch", 0.0));
    EXPECT_EQ(played(SoundManager::fileName::BICYCLE_BELL), 2) << "the next tap calls him again";
}

TEST_F(StreetTest, TheRideEndsOnTheFrameHisXDropsBelowTheEnd) {
    openOverEvening<OverThere21>();
    ASSERT_TRUE(tapIn("OverThere21", "touch", 0.0));
    seconds(0.5);
    int frames = 0;
    // The cap of 400 frames keeps a ride that never ends from hanging the test; the upper bound
    // below then fails it.
    while (street()->isRiding() && frames < 400) {
        engine::Driver().step(1);
        ++frames;
    }
    // 764 to below -740 at 5 points a frame: 301 steps, and one more frame sees it.
    EXPECT_GE(frames, 300);
    // 1504 points at 5 a frame are 300.8 steps, so step 301 puts him at -741. The bounds leave a
    // few frames of play for where the half-second wait before the count happens to end.
    EXPECT_LE(frames, 304);
}

TEST_F(StreetTest, APeelThrownDuringARideLandsAfterHimAndTheNextRideFells) {
    // Here the peel is got but not used, so it lies in the item bar and can be thrown. Tests that
    // seed it as used find it on the road already.
    openOverEvening<OverThere21>({}, {ItemIds::BANANA_PEEL});
    // The 0.6 s pass the half second of blocked input, so the drag can begin while he is still
    // riding.
    ASSERT_TRUE(tapIn("OverThere21", "touch", 0.6));
    ASSERT_TRUE(street()->isRiding());
    dragOnto(ItemIds::BANANA_PEEL, "OverThere21", "touch");
    EXPECT_TRUE(used(ItemIds::BANANA_PEEL));
    EXPECT_TRUE(blocked()) << "the throw during a ride blocks input until the ride ends";
    EXPECT_FALSE(buttonsShown());
    // Enough for both the throw and the rest of the ride to finish; the block is lifted only after
    // he has gone.
    seconds(6.0);
    EXPECT_TRUE(shownIn("OverThere21", "banana")) << "the peel has landed";
    EXPECT_FALSE(street()->isRiding());
    EXPECT_FALSE(complete(ConditionIds::CYCLIST_FELL)) << "he had passed before it landed";
    EXPECT_FALSE(blocked());
    EXPECT_TRUE(buttonsShown());
    ASSERT_TRUE(tapIn("OverThere21", "touch", 0.1));
    EXPECT_TRUE(blocked());
    EXPECT_FALSE(buttonsShown()) << "with the peel on the road the ride runs hidden";
    seconds(3.0);
    EXPECT_TRUE(complete(ConditionIds::CYCLIST_FELL));
    EXPECT_EQ(played(SoundManager::fileName::JUMP), 2) << "the throw's and the fall's";
    EXPECT_TRUE(blocked()) << "until the fall's last step";
    seconds(2.0);
    EXPECT_EQ(played(SoundManager::fileName::DOWN_MAN), 1);
    EXPECT_FALSE(blocked());
    EXPECT_TRUE(buttonsShown());
    for (const char* frame : {"action/1", "action/2", "action/3"}) EXPECT_FALSE(shownIn("OverThere21", frame));
    // The street has not been reopened since the fall, so the same layer must switch its touch
    // from calling the rider to opening the restaurant.
    ASSERT_TRUE(opens<Restaurant21>("OverThere21", "touch"));
    EXPECT_TRUE(faultLines().empty()) << faultLines().front();
}

TEST_F(StreetTest, TheFallTriggersOnceAtTheFirstStepBelow360AndNoneAt190OrLess) {
    openOverEvening<OverThere21>({{ItemIds::BANANA_PEEL}, {}});
    ASSERT_TRUE(shownIn("OverThere21", "banana"));
    ASSERT_TRUE(tapIn("OverThere21", "touch", 0.0));
    seconds(0.5);
    float x = riderX();
    int steps = 0;
    // Stops at the first x strictly below FALL_TO: 80 steps give 364, which is still too far
    // right, and step 81 gives 359. The cap of 200 ends the loop if he never moves.
    while (x >= OverThere21::FALL_TO && steps < 200) {
        engine::Driver().step(1);
        x = riderX();
        ++steps;
    }
    EXPECT_FLOAT_EQ(x, 359.0f) << "764 - 5k first below 360 is 359";
    // One frame lets the ride see the new x. The waits of 0.45 s and then 0.1 s fall on either
    // side of the half-second delay, so a fall recorded too early or too late fails.
    engine::Driver().step(1);
    seconds(0.45);
    EXPECT_FALSE(complete(ConditionIds::CYCLIST_FELL)) << "the fall waits 0.5 s";
    seconds(0.1);
    EXPECT_TRUE(complete(ConditionIds::CYCLIST_FELL));
    EXPECT_EQ(played(SoundManager::fileName::JUMP), 1);
    // Leaves time for a trigger without a once-only guard to fire again on later frames in the
    // range, which would raise the counts below.
    seconds(3.0);
    EXPECT_EQ(played(SoundManager::fileName::JUMP), 1) << "once per close-up";
    EXPECT_EQ(played(SoundManager::fileName::DOWN_MAN), 1);
}

TEST_F(StreetTest, BackFromTheRestaurantOverTheStreetPopsBothAndFromTheRoomOne) {
    enterHub();
    // Room, street and restaurant make three layers. One press takes off the upper two, while the
    // restaurant pushed straight onto the room further down loses only itself, so the double pop
    // depends on the street lying underneath.
    ASSERT_EQ(depth(), 3u);
    back();
    EXPECT_EQ(depth(), 1u) << "straight back to the room";
    EXPECT_NE(dynamic_cast<KarsunEvening21_24*>(game()->getCurrentObjectLayer()), nullptr);
    pushOver<Restaurant21>();
    ASSERT_EQ(depth(), 2u);
    back();
    EXPECT_EQ(depth(), 1u);
    // A close-up of the hub above the street: one layer a press.
    pushOver<OverThere21>();
    ASSERT_TRUE(opens<Restaurant21>("OverThere21", "touch"));
    ASSERT_TRUE(tapIn("Restaurant21", "over", 0.2));
    // The fourth layer is the close-up opened from the restaurant. The first press removes it
    // alone, 4 to 3, and the second takes the restaurant and the street together, 3 to 1.
    ASSERT_EQ(depth(), 4u);
    back();
    EXPECT_EQ(depth(), 3u);
    back();
    EXPECT_EQ(depth(), 1u);
}

TEST_F(StreetTest, WithTheCyclistFallenTheStreetShowsThePeelAndLoadsNoPictures) {
    openOverEvening<OverThere21>({{ItemIds::BANANA_PEEL}, {ConditionIds::CYCLIST_FELL}});
    EXPECT_TRUE(shownIn("OverThere21", "banana"));
    for (const char* frame : {"action/1", "action/2", "action/3"}) {
        // The frame nodes are still in the scene after the fall, so the cast must succeed; only
        // their pictures are left out.
        auto* picture = dynamic_cast<engine::ui::ImageView*>(nodeIn("OverThere21", frame));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getRenderFile(), "") << frame;
    }
    back();
    pushOver<OverThere21>();
    ASSERT_TRUE(opens<Restaurant21>("OverThere21", "touch"));
    EXPECT_EQ(played(SoundManager::fileName::BICYCLE_BELL), 0);
}

TEST_F(StreetTest, BeforeTheFallTheFramesShowTheirPicturesAndCycleDuringARide) {
    openOverEvening<OverThere21>();
    for (int k = 1; k <= 3; ++k) {
        auto* picture = dynamic_cast<engine::ui::ImageView*>(nodeIn("OverThere21", "action/" + std::to_string(k)));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getRenderFile(), "OverThere21_" + std::to_string(k) + ".png");
    }
    // The 0.1 s put the samples at 0.3, 0.5, 0.7 and 0.9 s after the tap, midway between picture
    // changes that come every 0.2 s. Without it a sample would land on a change.
    ASSERT_TRUE(tapIn("OverThere21", "touch", 0.1));
    for (int step = 1; step <= 4; ++step) {
        seconds(0.2);
        int shownFrame = 0;
        int count = 0;
        for (int k = 1; k <= 3; ++k)
            if (shownIn("OverThere21", "action/" + std::to_string(k))) {
                shownFrame = k;
                ++count;
            }
        // Checked with the index because shownFrame keeps the last visible child and would hide a
        // second one. At step 3 the index wraps: 3 % 3 + 1 is 1.
        EXPECT_EQ(count, 1);
        EXPECT_EQ(shownFrame, step % 3 + 1) << "frame index 1, 2, 0, 1 shows child 2, 3, 1, 2";
    }
}

}  // namespace
}  // namespace eveningrest
