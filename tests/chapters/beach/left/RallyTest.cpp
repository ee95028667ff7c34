// The beach view's ball rally, played as a player does: the pump dropped on the flat ball, then a
// finger swept over the screen while the ball is almost at full size.

#include "LeftFixture.h"
#include "chapters/beach/BeachFloorBall19.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace lefttest {
namespace {

using RallyTest = LeftTest;

// With the pump unused, the junction leads to the ball's close-up. The 3 s wait is well past the
// moment a rally would serve, about 0.6 s after opening, so a hidden flying ball means no serve
// came.
TEST_F(RallyTest, FlatBallOpensItsCloseUpAndNoRallyStarts) {
    openBeach<BeachView19>();
    EXPECT_TRUE(shownIn("BeachView19", "woman"));
    EXPECT_TRUE(shownIn("BeachView19", "broken"));
    EXPECT_TRUE(shownIn("BeachView19", "scoop"));
    EXPECT_FALSE(shownIn("BeachView19", "ball"));
    seconds(3.0);
    EXPECT_FALSE(shownIn("BeachView19", "ball_only"));
    ASSERT_TRUE(tapIn("BeachView19", "touch", 0.3));
    EXPECT_EQ(topName(), "BeachFloorBall19");
}

TEST_F(RallyTest, PumpThenFourReturnsWinAndTheJunctionLeadsToTheScoopThenTheNet) {
    startBeach({}, {ItemIds::BEACH_AIR_PUMP});
    pushOver<BeachView19>();
    ASSERT_TRUE(tapIn("BeachView19", "touch", 0.3));
    ASSERT_EQ(topName(), "BeachFloorBall19");

    // Another item on the flat ball does nothing.
    ItemManager::getInstance()->getItem(ItemIds::BEACH_KNIFE)->obtainItem();
    ASSERT_NO_FATAL_FAILURE(dragOnto(1092, "BeachFloorBall19", "touch"));
    EXPECT_EQ(opacityIn("BeachFloorBall19", "airpomp"), 0);
    EXPECT_FALSE(used(ItemIds::BEACH_KNIFE));

    ASSERT_NO_FATAL_FAILURE(dropOn(ItemIds::BEACH_AIR_PUMP, "BeachFloorBall19", "touch"));
    // The use is already saved when the drop is done, long before the pumping has played out.
    EXPECT_TRUE(savedUsed(ItemIds::BEACH_AIR_PUMP));
    EXPECT_TRUE(played(SoundManager::fileName::GREATE));
    EXPECT_FALSE(buttonsShown());
    seconds(2.2);
    EXPECT_TRUE(played(SoundManager::fileName::AIRPOMP));
    EXPECT_GT(opacityIn("BeachFloorBall19", "ball"), 0);
    // Popped under the black fade about 7.5 s after the drop.
    seconds(5.5);
    // The beach view opened at the start of the test lay under the close-up all along. It has to
    // exchange the flat ball for the full one by itself, without being opened anew.
    ASSERT_EQ(topName(), "BeachView19");
    EXPECT_FALSE(shownIn("BeachView19", "broken"));
    EXPECT_TRUE(shownIn("BeachView19", "ball"));
    EXPECT_FALSE(buttonsShown()) << "input stays off until 11 s";

    // Each swing first waits up to 8 s for the served ball to grow into the window, so the loop
    // needs no timing of its own. Starting about 7.7 s after the drop, the first wait reaches past
    // the 11 s at which input returns.
    for (int r = 1; r <= BeachView19::WINNING_RETURNS; ++r) {
        ASSERT_NO_FATAL_FAILURE(swing()) << "return " << r;
        ASSERT_EQ(topName(), "BeachView19") << "return " << r;
        EXPECT_EQ(beachView()->returns(), r);
    }
    seconds(0.8);
    EXPECT_TRUE(complete(ConditionIds::RALLY_WON));
    EXPECT_TRUE(savedComplete(ConditionIds::RALLY_WON));
    EXPECT_TRUE(shownIn("BeachView19", "5"));
    EXPECT_TRUE(played(SoundManager::fileName::BOMB2));

    // One node serves both ways: the tap opens the scoop's close-up while the item lies there, and
    // the net once it is taken.
    ASSERT_TRUE(tapIn("BeachView19", "touch", 0.3));
    ASSERT_EQ(topName(), "BeachFloorScoop19");
    ASSERT_NO_FATAL_FAILURE(takeItem("BeachFloorScoop19", "item", 1087));
    back(0.4);
    ASSERT_EQ(topName(), "BeachView19");
    EXPECT_FALSE(shownIn("BeachView19", "scoop"));
    ASSERT_TRUE(tapIn("BeachView19", "touch", 0.3));
    EXPECT_EQ(topName(), "BeachNet19");
}

TEST_F(RallyTest, UnreturnedBallHitsThePlayerAndTheNextOpeningServesFromTheStart) {
    startBeach({{ItemIds::BEACH_AIR_PUMP}, {}});
    pushOver<BeachView19>();
    // Three returns are one short of a win, so the miss that follows shows that an almost won
    // rally leaves nothing behind.
    for (int r = 1; r <= 3; ++r) ASSERT_NO_FATAL_FAILURE(swing()) << "return " << r;
    // The fourth ball passes its window untouched.
    untilServedPast(2.9f);
    // The hit is heard within 0.5 s of the ball nearing full size, and within another second the
    // view closes itself and leaves the player in the room.
    seconds(0.5);
    EXPECT_TRUE(played(SoundManager::fileName::DHUKUSHI));
    EXPECT_FALSE(complete(ConditionIds::RALLY_WON));
    seconds(1.0);
    EXPECT_EQ(topName(), "Beach17_20");
    EXPECT_FALSE(complete(ConditionIds::RALLY_WON));

    pushOver<BeachView19>();
    // The count starts again at 0 with the ball in the woman's hands; the three earlier returns
    // are not carried over.
    EXPECT_EQ(beachView()->returns(), 0);
    EXPECT_TRUE(shownIn("BeachView19", "ball"));
    seconds(0.6);
    EXPECT_TRUE(shownIn("BeachView19", "1")) << "the woman serves again from her hands";
    EXPECT_FALSE(shownIn("BeachView19", "ball"));
}

TEST_F(RallyTest, OnlyAFingerInTheWindowReturnsTheBall) {
    startBeach({{ItemIds::BEACH_AIR_PUMP}, {}});
    pushOver<BeachView19>();
    // A tap before the window, and the junction tapped during the rally: neither does anything.
    untilServedPast(1.5f);
    ASSERT_TRUE(engine::Driver().tap(skyPoint()));
    ASSERT_TRUE(tapIn("BeachView19", "touch", 0.05));
    EXPECT_EQ(topName(), "BeachView19");
    EXPECT_EQ(beachView()->returns(), 0);
    // A finger held from before the window returns the ball in the window's first frame: the
    // ball never shows a scale past 2.5 in flight.
    ASSERT_TRUE(engine::Driver().touchDown(skyPoint()));
    // The scale is noted before each frame runs, so after the loop this holds the last value in
    // flight and ballScale the value in the frame of the return. With 2.48 and then 2.52, the
    // first is not above the lower bound of 2.5 and the second lies between 2.5 and 2.6. The loop
    // gives up after 300 frames, 5 s.
    float lastInFlight = 0.0f;
    for (int frame = 0; frame < 300 && beachView()->returns() == 0; ++frame) {
        lastInFlight = ballScale();
        seconds(1.0 / 60);
    }
    ASSERT_EQ(beachView()->returns(), 1);
    EXPECT_LE(lastInFlight, BeachView19::WINDOW_LOW);
    EXPECT_GT(ballScale(), BeachView19::WINDOW_LOW);
    EXPECT_LT(ballScale(), 2.6f);
    ASSERT_TRUE(engine::Driver().touchUp(skyPoint()));
}

TEST_F(RallyTest, CancelledTouchLeavesNoFingerForTheNextBall) {
    startBeach({{ItemIds::BEACH_AIR_PUMP}, {}});
    pushOver<BeachView19>();
    untilServedPast(1.5f);
    ASSERT_TRUE(engine::Driver().touchDown(skyPoint()));
    seconds(0.1);
    // The cancel carries the driver's own touch id, so it ends the very finger put down above. The
    // view marks having no finger by a point of (0, 0); a point left standing would return the
    // ball as soon as it entered the window.
    dispatcher()->touchCancelled(engine::Driver::TOUCH_ID, skyPoint());
    EXPECT_EQ(beachView()->fingerPoint, engine::Vec2(0, 0));
    untilServedPast(2.9f);
    EXPECT_EQ(beachView()->returns(), 0) << "no finger is down in the window";
    seconds(1.5);
    EXPECT_EQ(topName(), "Beach17_20");
}

TEST_F(RallyTest, TouchAfterFullSizeComesTooLate) {
    startBeach({{ItemIds::BEACH_AIR_PUMP}, {}});
    pushOver<BeachView19>();
    untilServedPast(2.9f);
    seconds(0.3);
    // The ball stays at the window's upper bound once fully grown. That bound is outside the
    // window, so a sweep made now counts for nothing and the view still closes as for a missed
    // ball.
    ASSERT_EQ(ballScale(), BeachView19::WINDOW_HIGH);
    const engine::Vec2 from = skyPoint();
    (void)engine::Driver().drag(from, engine::Vec2(from.x, from.y + 40), 4);
    EXPECT_EQ(beachView()->returns(), 0);
    seconds(1.2);
    EXPECT_EQ(topName(), "Beach17_20");
}

TEST_F(RallyTest, WonViewStartsNoRallyAndLeavingMidRallyCostsNothing) {
    startBeach({{ItemIds::BEACH_AIR_PUMP}, {ConditionIds::RALLY_WON}});
    pushOver<BeachView19>();
    EXPECT_TRUE(shownIn("BeachView19", "5"));
    EXPECT_FALSE(shownIn("BeachView19", "woman"));
    EXPECT_FALSE(shownIn("BeachView19", "ball"));
    seconds(3.0);
    EXPECT_FALSE(shownIn("BeachView19", "ball_only"));
    back(0.4);

    // Taking back only the win, with the pump still used, makes the next opening start a rally
    // without restarting the scene.
    ProgressManager::getInstance()->getCondition(ConditionIds::RALLY_WON)->reset();
    pushOver<BeachView19>();
    ASSERT_NO_FATAL_FAILURE(swing());
    back(0.4);
    EXPECT_EQ(topName(), "Beach17_20");
    // Longer than the 3 s a returned ball flies back on a phone, so a next serve left over from
    // the closed view would fall within the wait.
    seconds(4.0);
    EXPECT_EQ(topName(), "Beach17_20") << "nothing of the left rally pops the room";
    EXPECT_FALSE(complete(ConditionIds::RALLY_WON));
}

TEST_F(RallyTest, SecondPumpDuringThePumpingDoesNothingAndTheBallBodyTouchesNothing) {
    startBeach({}, {ItemIds::BEACH_AIR_PUMP});
    pushOver<BeachView19>();
    ASSERT_TRUE(tapIn("BeachView19", "touch", 0.3));
    auto* ball = dynamic_cast<BeachFloorBall19*>(game()->getCurrentObjectLayer());
    ASSERT_NE(ball, nullptr);
    ASSERT_NO_FATAL_FAILURE(dropOn(ItemIds::BEACH_AIR_PUMP, "BeachFloorBall19", "touch"));
    // The pump is put back in the bar so that the refusal comes from the pumping under way and not
    // from a missing item. Calling mix directly then skips the canMix check, and the sound played
    // just once shows that nothing started twice.
    ItemManager::getInstance()->getItem(ItemIds::BEACH_AIR_PUMP)->obtainItem();
    EXPECT_FALSE(ball->canMix());
    ball->mix();
    seconds(8.0);
    EXPECT_EQ(played(SoundManager::fileName::GREATE), 1);
    ASSERT_EQ(topName(), "BeachView19");
    seconds(2.2);
    engine::PhysicsBody* body = flyingBall()->getPhysicsBody();
    ASSERT_NE(body, nullptr) << "made at the first serve";
    // With all three masks at 0 the ball neither collides with other bodies nor reports contacts,
    // while as a dynamic body it can still be moved by the physics simulation.
    EXPECT_EQ(body->getCategoryBitmask(), 0);
    EXPECT_EQ(body->getCollisionBitmask(), 0);
    EXPECT_EQ(body->getContactTestBitmask(), 0);
    EXPECT_FLOAT_EQ(body->getMass(), 50.0f);
    EXPECT_TRUE(body->isDynamic());
}

}  // namespace
}  // namespace lefttest
