// The evening beach's right view (view 30) played through the driver from set progress: the shark
// and the boat, the fishing line and the chair, the bucket, the cottage and its lock, the remote
// control that calls the drone; re-entered after each step.

#include "RlFixture.h"
#include "chapters/evening_beach/Boat30.h"
#include "chapters/evening_beach/BoatChair30.h"
#include "chapters/evening_beach/Bucket30.h"
#include "chapters/evening_beach/Cottage30.h"
#include "chapters/evening_beach/CottageInput30.h"
#include "chapters/evening_beach/Drone31.h"
#include "chapters/evening_beach/FishingYarn30.h"
#include "chapters/evening_beach/RemoconHand30.h"
#include "chapters/evening_beach/Shark30.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace beachrl {
namespace {

using RightViewTest = RlTest;
using SM = SoundManager::fileName;

// The dirty shark hides the boat's own touch spot, so the line can be reached only after the brush
// has been used. The test follows one uninterrupted clock from the drop to the moment the shark's
// close-up leaves.
TEST_F(RightViewTest, TheSharkBlocksTheBoatUntilBrushedThenDivesAwayAndTheBoatOpensTheLine) {
    openEvening<Boat30>({}, {ItemIds::TOOTHBRUSH_WITH_PASTE});
    EXPECT_TRUE(shownIn("Boat30", "shark"));
    EXPECT_TRUE(shownIn("Boat30", "shark_touch"));
    EXPECT_FALSE(shownIn("Boat30", "touch")) << "neither the line nor the chair in reach";
    // Compared again after the shark's close-up has gone, to show that it popped only itself and
    // uncovered the same boat.
    const size_t boatDepth = depth();
    ASSERT_TRUE(tapIn("Boat30", "shark_touch"));
    ASSERT_TRUE(onTop("Shark30"));
    // A true result means only that the touch reached the node. That nothing happened is shown by
    // the brush still being unused.
    ASSERT_TRUE(tapIn("Shark30", "touch")) << "no item: nothing";
    EXPECT_FALSE(used(ItemIds::TOOTHBRUSH_WITH_PASTE));

    const int brushes = played(SM::BRUSH);
    dragOnto(ItemIds::TOOTHBRUSH_WITH_PASTE, "Shark30", "touch");  // returns just after the use
    EXPECT_TRUE(used(ItemIds::TOOTHBRUSH_WITH_PASTE)) << "at once";
    // The waits bracket the sound: nothing yet at 1.85 s, one play by 2.05 s. The margin below 2 s
    // is there because the drag itself has already spent a little time after the use.
    seconds(1.85);
    EXPECT_EQ(played(SM::BRUSH), brushes) << "not before 2 s";
    EXPECT_EQ(opacityIn("Shark30", "dirty"), 255);
    seconds(0.2);
    EXPECT_EQ(played(SM::BRUSH), brushes + 1) << "2 s in";
    seconds(0.5);
    EXPECT_LT(opacityIn("Shark30", "dirty"), 255) << "fading from 2 s to 4 s";
    EXPECT_FALSE(tapIn("Shark30", "touch", 0.05)) << "input blocked meanwhile";
    EXPECT_FALSE(buttonsShown());
    // The blocked tap took 0.05 s as well, so 1.85 + 0.2 + 0.5 + 0.05 + 3.7 is 6.3 s, and with the
    // end of the drag about 6.4 s, just short of the 6.5 s at which it leaves.
    seconds(3.7);  // 6.4 s in
    EXPECT_TRUE(onTop("Shark30")) << "still there just before the fade's dark moment";
    const int dives = played(SM::DIVING_WATER);
    seconds(0.3);  // 6.7 s in
    EXPECT_EQ(played(SM::DIVING_WATER), dives + 1);
    ASSERT_TRUE(onTop("Boat30")) << "left by itself at 6.5 s";
    EXPECT_EQ(depth(), boatDepth);
    EXPECT_FALSE(shownIn("Boat30", "shark"));
    EXPECT_FALSE(shownIn("Boat30", "shark_touch"));
    EXPECT_TRUE(shownIn("Boat30", "touch")) << "no condition recorded: the brush's used flag is the state";
    // Waits out the rest of the fade, so that the next tap is not swallowed.
    seconds(1.5);
    ASSERT_TRUE(tapIn("Boat30", "touch"));
    EXPECT_TRUE(onTop("FishingYarn30"));
}

TEST_F(RightViewTest, TheWormOnTheLineShowsTheCatchAndTheBoatThenLeadsToTheChairUntilItIsTaken) {
    // The toothbrush is marked as used, so the boat opens without its shark and its touch spot is
    // available at once.
    openEvening<Boat30>({{ItemIds::TOOTHBRUSH_WITH_PASTE}, {}}, {ItemIds::TOOTHBRUSH_WITH_PASTE, ItemIds::WORM});
    EXPECT_FALSE(shownIn("Boat30", "fishing"));
    EXPECT_FALSE(shownIn("Boat30", "item"));
    ASSERT_TRUE(tapIn("Boat30", "touch"));
    ASSERT_TRUE(onTop("FishingYarn30"));
    select(ItemIds::EVENING_BRUSH);  // not held: nothing selected
    // The worm is held but not selected. The tap must leave it unused, since holding it is not
    // enough.
    ASSERT_TRUE(tapIn("FishingYarn30", "touch"));
    EXPECT_FALSE(used(ItemIds::WORM));
    dragOnto(ItemIds::WORM, "FishingYarn30", "touch");
    EXPECT_TRUE(used(ItemIds::WORM));
    seconds(1.0);
    EXPECT_EQ(opacityIn("FishingYarn30", "worm"), 255);
    back();
    EXPECT_TRUE(shownIn("Boat30", "fishing"));
    EXPECT_TRUE(shownIn("Boat30", "item")) << "the catch";
    // The same spot on the boat leads to the line before the worm is used and to the chair after
    // it, so the target is chosen anew from the worm's used flag.
    ASSERT_TRUE(tapIn("Boat30", "touch"));
    ASSERT_TRUE(onTop("BoatChair30")) << "the chair, no longer the line";
    ASSERT_TRUE(takeable("BoatChair30", "item"));
    ASSERT_TRUE(tapIn("BoatChair30", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::EVENING_BINOCULARS));
    closeItemView();
    back();
    EXPECT_FALSE(shownIn("Boat30", "item"));
    // The chair can still be visited after the catch is taken; only its item is hidden.
    ASSERT_TRUE(tapIn("Boat30", "touch"));
    EXPECT_FALSE(shownIn("BoatChair30", "item"));
}

TEST_F(RightViewTest, TheScoopTakesTheBucketsContentOnceAndTheBucketShowsItNoMore) {
    openEvening<Bucket30>({}, {ItemIds::EVENING_SCOOP});
    EXPECT_TRUE(shownIn("Bucket30", "item"));
    const int scoops = played(SM::SCOOP);
    dragOnto(ItemIds::EVENING_SCOOP, "Bucket30", "touch");
    EXPECT_EQ(played(SM::SCOOP), scoops + 1) << "at once";
    EXPECT_FALSE(used(ItemIds::EVENING_SCOOP));
    // The sound plays at the drop, but the scoop is used up and the content given together at 2 s.
    // 1.8 s lies before that moment and 1.8 + 0.25 = 2.05 s after it.
    seconds(1.8);
    EXPECT_FALSE(used(ItemIds::EVENING_SCOOP)) << "not before 2 s";
    seconds(0.25);
    EXPECT_TRUE(used(ItemIds::EVENING_SCOOP));
    EXPECT_TRUE(got(ItemIds::EVENING_TOOTHPASTE));
    closeItemView();
    back();
    pushOver<Bucket30>();
    EXPECT_FALSE(shownIn("Bucket30", "item"));
}

TEST_F(RightViewTest, TheScoopDoesNothingOnTheBucketOnceItsContentIsTaken) {
    // The toothpaste is got while the scoop is still unused, so the bucket has to refuse because
    // its content is gone, not because the scoop is. The wait of 2.5 s passes the 2 s at which the
    // use would have come.
    openEvening<Bucket30>({}, {ItemIds::EVENING_SCOOP, ItemIds::EVENING_TOOTHPASTE});
    dragOnto(ItemIds::EVENING_SCOOP, "Bucket30", "touch");
    seconds(2.5);
    EXPECT_FALSE(used(ItemIds::EVENING_SCOOP));
}

TEST_F(RightViewTest, TheCottageLockSolvedTheDoorOpensOntoTheScoopAndLaterVisitsOpenOnATap) {
    openEvening<Cottage30>({{}, {ConditionIds::TURTLE_BALLOON_BURST, ConditionIds::ICE_CONES_SOLVED}});
    EXPECT_FALSE(shownIn("Cottage30", "item")) << "behind the door";
    const size_t cottageDepth = depth();
    ASSERT_TRUE(tapIn("Cottage30", "touch"));
    ASSERT_TRUE(onTop("CottageInput30"));
    ASSERT_TRUE(enterCottage(CottageInput30::CORRECT_PASSWORDS));
    // The lock solves 0.3 s after the last press, so 0.4 s is just enough.
    seconds(0.4);
    ASSERT_TRUE(complete(ConditionIds::EVENING_COTTAGE_LOCK_SOLVED));
    EXPECT_EQ(CottageInput30::currentPasswords, CottageInput30::DEFAULT_PASSWORDS);
    seconds(1.0);
    ASSERT_EQ(depth(), cottageDepth) << "the lock popped";
    // The door counts as opened as soon as the lock has popped, about a second before it is drawn
    // open. Leaving in between therefore does not bring the lock back.
    EXPECT_TRUE(complete(ConditionIds::EVENING_COTTAGE_OPENED)) << "recorded at once";
    EXPECT_EQ(saved("Condition.csv", ConditionIds::EVENING_COTTAGE_LOCK_SOLVED, "isComplate"), "1");
    EXPECT_EQ(saved("Condition.csv", ConditionIds::EVENING_COTTAGE_OPENED, "isComplate"), "1");
    EXPECT_FALSE(shownIn("Cottage30", "open"));
    const int doors = played(SM::DOOR_OPEN);
    seconds(1.05);
    EXPECT_TRUE(shownIn("Cottage30", "open"));
    EXPECT_EQ(played(SM::DOOR_OPEN), doors + 1);
    seconds(1.0);
    ASSERT_TRUE(takeable("Cottage30", "item"));
    ASSERT_TRUE(tapIn("Cottage30", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::EVENING_SCOOP));
    closeItemView();
    back();
    // A later visit does not play the opening by itself. The door is drawn shut and the recorded
    // condition only lets a tap open it directly instead of leading to the lock.
    pushOver<Cottage30>();
    EXPECT_FALSE(shownIn("Cottage30", "open")) << "built shut";
    ASSERT_TRUE(tapIn("Cottage30", "touch"));
    EXPECT_TRUE(shownIn("Cottage30", "open")) << "a tap opens it, no lock";
    EXPECT_FALSE(shownIn("Cottage30", "item")) << "taken";
}

TEST_F(RightViewTest, TheCottageLockTakesTheAnswerOnlyWithTheTurtleAndTheConesAndKeepsItsDigits) {
    struct Case {
        const char* name;
        std::vector<int> completed;
    };
    const Case cases[] = {{"no turtle", {ConditionIds::ICE_CONES_SOLVED}},
                          {"no cones", {ConditionIds::TURTLE_BALLOON_BURST}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // The digits are static and outlive the lock's close-up, so what an earlier case or test
        // entered would otherwise still be standing here.
        CottageInput30::currentPasswords = CottageInput30::DEFAULT_PASSWORDS;
        openEvening<Cottage30>({{}, c.completed});
        const size_t cottageDepth = depth();
        ASSERT_TRUE(tapIn("Cottage30", "touch"));
        ASSERT_TRUE(enterCottage(CottageInput30::CORRECT_PASSWORDS));
        // More than three times the 0.3 s wait, so a solve that was merely late would be caught.
        seconds(1.0);
        EXPECT_FALSE(complete(ConditionIds::EVENING_COTTAGE_LOCK_SOLVED));
        back();
        EXPECT_EQ(depth(), cottageDepth) << "the back button works";
        ASSERT_TRUE(tapIn("Cottage30", "touch"));
        EXPECT_EQ(CottageInput30::currentPasswords, CottageInput30::CORRECT_PASSWORDS) << "the digits kept";
        // The buttons are named from 1 and the digits are indexed from 0, so button "1" shows the
        // digit at index 0.
        EXPECT_EQ(titleIn("CottageInput30", "1"), std::to_string(CottageInput30::CORRECT_PASSWORDS[0]));
        // The missing step done meanwhile, the lock opened again with the answer standing solves by
        // itself just over 0.3 s later, without a press.
        back();
        // Both are set whichever one the case lacked, so the same lines serve both cases.
        ProgressManager::getInstance()->complateCondition(ConditionIds::TURTLE_BALLOON_BURST);
        ProgressManager::getInstance()->complateCondition(ConditionIds::ICE_CONES_SOLVED);
        // The lock has been open for 0.1 s at the first check and 0.1 + 0.3 = 0.4 s at the second,
        // on either side of the 0.3 s wait.
        ASSERT_TRUE(tapIn("Cottage30", "touch", 0.1));
        EXPECT_FALSE(complete(ConditionIds::EVENING_COTTAGE_LOCK_SOLVED));
        seconds(0.3);
        EXPECT_TRUE(complete(ConditionIds::EVENING_COTTAGE_LOCK_SOLVED));
    }
}

TEST_F(RightViewTest, WhileTheAnswerWaitsItsTimeTheBackButtonDoesNotRespond) {
    openEvening<Cottage30>({{}, {ConditionIds::TURTLE_BALLOON_BURST, ConditionIds::ICE_CONES_SOLVED}});
    ASSERT_TRUE(tapIn("Cottage30", "touch"));
    const size_t lockDepth = depth();
    ASSERT_TRUE(enterCottage(CottageInput30::CORRECT_PASSWORDS));
    // With a step still missing the back button works even while the right digits stand, so it is
    // the running wait that blocks it here, not the answer itself.
    EXPECT_FALSE(tapPath("GameScene/footer/back")) << "taken by the scene's touch block";
    EXPECT_EQ(depth(), lockDepth);
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::EVENING_COTTAGE_LOCK_SOLVED));
    seconds(1.0);
    EXPECT_EQ(depth(), lockDepth - 1) << "the lock left by itself";
}

TEST_F(RightViewTest, WrongCottageEntriesDoNotSolveAndNineStepsToZero) {
    // Both conditions are set, so a refusal below can come only from the digits.
    openEvening<CottageInput30>({{}, {ConditionIds::TURTLE_BALLOON_BURST, ConditionIds::ICE_CONES_SOLVED}});
    // The neighbours of a digit are taken modulo 10 so that they stay on the dial: one below 0 is
    // (0 + 9) % 10 = 9, and one above 9 is (9 + 1) % 10 = 0.
    const std::vector<int>& answer = CottageInput30::CORRECT_PASSWORDS;
    // In an order whose button-by-button way from one to the next never shows the answer (a
    // press while it stands is swallowed by the solve's wait).
    const std::vector<std::vector<int>> wrong = {
        {answer[0], answer[1], answer[2], (answer[3] + 9) % 10},  // the last digit one short
        {answer[1], answer[0], answer[2], answer[3]},             // the first two swapped
        {(answer[0] + 1) % 10, answer[1], answer[2], answer[3]},  // the first digit one on
        {answer.rbegin(), answer.rend()},                         // read backwards
    };
    for (const auto& entry : wrong) {
        SCOPED_TRACE(::testing::PrintToString(entry));
        ASSERT_TRUE(enterCottage(entry));
        // Twice the 0.3 s wait, so each wrong entry has had its full chance to solve before the
        // next one is keyed in.
        seconds(0.6);
        EXPECT_FALSE(complete(ConditionIds::EVENING_COTTAGE_LOCK_SOLVED));
    }
    ASSERT_TRUE(enterCottage({9, answer[1], answer[2], answer[3]}));
    // One press on a 9 must wrap to 0, both on the button and in the stored digits.
    ASSERT_TRUE(pressIn("CottageInput30", "1", 0.05));
    EXPECT_EQ(titleIn("CottageInput30", "1"), "0");
    EXPECT_EQ(CottageInput30::currentPasswords[0], 0);
    ASSERT_TRUE(enterCottage(answer));
    // 0.15 s is inside the wait and 0.15 + 0.2 = 0.35 s is past it.
    seconds(0.15);
    EXPECT_FALSE(complete(ConditionIds::EVENING_COTTAGE_LOCK_SOLVED)) << "0.3 s without a press first";
    seconds(0.2);
    EXPECT_TRUE(complete(ConditionIds::EVENING_COTTAGE_LOCK_SOLVED));
}

TEST_F(RightViewTest, TheRemoteControlCallsTheDroneWhichReplacesItOverTheRoomAndLands) {
    startEvening();
    const size_t roomDepth = depth();
    pushOver<RemoconHand30>();
    ASSERT_TRUE(shownIn("RemoconHand30", "touch"));
    const int pushes = played(SM::BTN_PUSH);
    // No time is added after the tap, so the waits below count from the press itself: 3.4, 3.75,
    // 13.75, 15.55, 16.35 and 18.35 s.
    ASSERT_TRUE(tapIn("RemoconHand30", "touch", 0.0));
    EXPECT_EQ(played(SM::BTN_PUSH), pushes + 1);
    EXPECT_TRUE(complete(ConditionIds::DRONE_CALLED));
    EXPECT_FALSE(shownIn("RemoconHand30", "touch"));
    seconds(3.4);
    EXPECT_TRUE(onTop("RemoconHand30")) << "popped at 3.5 s";
    seconds(0.35);  // 3.75 s
    ASSERT_TRUE(onTop("Drone31"));
    // The remote control has to be popped before the drone is pushed. Pushed on top of it instead,
    // the depth would be two above the room, and the player would return to the remote control
    // after the landing.
    EXPECT_EQ(depth(), roomDepth + 1) << "straight over the room, not over the remote control";
    EXPECT_TRUE(complete(ConditionIds::DRONE_LANDED)) << "recorded as the landing starts";
    EXPECT_EQ(saved("Condition.csv", ConditionIds::DRONE_CALLED, "isComplate"), "1");
    EXPECT_EQ(saved("Condition.csv", ConditionIds::DRONE_LANDED, "isComplate"), "1")
        << "on the disk before the landing plays";
    seconds(10.0);  // landed at 13.6 s
    const int downs = played(SM::DOWN_MAN);
    EXPECT_GE(downs, 1);
    EXPECT_FLOAT_EQ(nodeIn("Drone31", "drone1")->getScale(), 1.0f);
    // 15.55 s lies between the call to close at 14.6 s and the dark moment at 16.1 s, when the
    // close-up is really removed; 0.8 s later, at 16.35 s, it must be gone.
    seconds(1.8);  // closes at 14.6 s, under a fade whose dark moment is at 16.1 s
    EXPECT_TRUE(onTop("Drone31"));
    seconds(0.8);
    EXPECT_EQ(depth(), roomDepth);
    // Lets the fade finish before the next close-up is pushed.
    seconds(2.0);
    pushOver<RemoconHand30>();
    EXPECT_FALSE(shownIn("RemoconHand30", "touch")) << "the drone has landed";
}

}  // namespace
}  // namespace beachrl
