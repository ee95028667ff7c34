// The rules around a level: writes in the story and in replay, the skip and its confirm, one
// advance per goal, the unlock that a replay never lowers, a stored level past the last, a lost
// ball and its retry, the ink running out, and strokes that leave the screen.

#include "LevelStrokes.h"
#include "LineFixture.h"
#include "data/ConditionIds.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerPhysicsContact.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace linetest {
namespace {

using RulesTest = LineTest;

// Each case on a fresh store and progress: the story's condition and the replay's flag persist.
class WritesTest : public LineTest, public ::testing::WithParamInterface<WriteCase> {};

// The three cases are the story at level 4 and the replay at levels 4 and 12. They share one body,
// because the stored level moves on the same way in all of them and only the flag, the condition
// and what is on screen afterwards differ.
TEST_P(WritesTest, TheStoryClearWritesItsConditionAndTheReplayGoesOnWithoutIt) {
    const WriteCase c = GetParam();
    openCase(c);
    draw(strokeFor(c.level));
    releaseBall();
    ASSERT_TRUE(framesToGoal(c.level).has_value());
    // A story goal sets the flag whatever the level, while a replay goal sets it only at the last
    // level. Replay level 4 therefore expects false here and still stores 5.
    const bool clears = !c.replay || c.level == DrawObjGame::MAX_LEVEL;
    EXPECT_EQ(engine::UserDefault::getInstance().getBoolForKey("SlidePuzzle_" + std::to_string(c.level)), clears);
    EXPECT_EQ(storedLevel(), c.level + 1);
    // The writes above are checked right at the goal. What follows depends on the closing or the
    // rebuild, so it needs this wait.
    seconds(3.1);
    // Clearing the last level in the replay sets the flag but still leaves the story's condition
    // alone.
    EXPECT_EQ(isComplete(ConditionIds::LINE_DRAWING_SOLVED), !c.replay);
    if (c.replay) {
        EXPECT_NE(game->getParent(), nullptr) << "the replay stays open";
        // With no next level to build after the last one, the replay shows the panel. After any
        // other level it stays hidden and the next level is built.
        EXPECT_EQ(game->getLevelPanel()->isVisible(), clears);
        if (!clears) {
            EXPECT_EQ(game->getLevel(), c.level + 1);
        }
    } else {
        // One layer left means that the game has taken its own layer off.
        EXPECT_EQ(play->getObjectLayers().size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(StoryAndReplay, WritesTest,
                         ::testing::Values(WriteCase{false, 4}, WriteCase{true, 4}, WriteCase{true, 12}),
                         writeCaseName);

TEST_F(RulesTest, TheSkipAsksFirstAndItsYesClearsTheStoryAtOnce) {
    open(3);
    seconds(0.2);
    auto* hint = game->getHintButton();
    tapWidget(hint);
    EXPECT_EQ(storedLevel(), 3) << "the hint alone does nothing";
    EXPECT_TRUE(game->canShowHint());

    tapWidget(game->getGameSkip());
    // The declined skip comes first, so that the accepted one below also shows that a "no" leaves
    // the game able to ask again.
    declineSkip(3);

    tapWidget(game->getGameSkip());
    acceptSkip();
    EXPECT_EQ(storedLevel(), 5);
    EXPECT_FALSE(game->isPlaying());
    // The stored level and the end of play are checked before this wait; the condition and the
    // removed layer are checked after it.
    seconds(3.1);
    EXPECT_TRUE(isComplete(ConditionIds::LINE_DRAWING_SOLVED));
    EXPECT_EQ(play->getObjectLayers().size(), 1u);
}

TEST_F(RulesTest, ABallThatLeavesTheGoalAndEntersItAgainAdvancesOnce) {
    // Level 9's ball drops hard into the catch and bounces out of the sensor and back in.
    int goalBegins = 0;
    // The test counts goal contacts with a listener of its own, since the game's level number
    // alone cannot show that a second contact took place.
    auto* listener = engine::EventListenerPhysicsContact::create();
    listener->onContactBegin = [&goalBegins](engine::PhysicsContact& contact) {
        for (auto* shape : {contact.getShapeA(), contact.getShapeB()}) {
            if (shape && shape->getCategoryBitmask() == DrawObjGame::Category::Goal) ++goalBegins;
        }
        // Returning true lets the contact go on, so counting does not change how the ball bounces.
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    const int n = 9;
    openReplayLevel(n, n);
    draw(strokeFor(n));
    releaseBall();
    ASSERT_TRUE(framesToGoal(n).has_value());
    // The two waits lie on either side of the rebuild. After 1.4 seconds the old level still
    // stands and the second contact has been counted; after 1.7 the next level is there.
    seconds(1.4);
    EXPECT_GE(goalBegins, 2) << "the ball entered the goal again before the rebuild";
    EXPECT_EQ(storedLevel(), n + 1);
    seconds(0.3);
    EXPECT_EQ(game->getLevel(), n + 1) << "one level on, not two";
    EXPECT_TRUE(game->isPlaying()) << "the rebuilt level is armed again";
    // The callback holds a reference to the local counter and the dispatcher belongs to the
    // Director, so the listener has to come off before the counter goes out of scope.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

TEST_F(RulesTest, ReplayingAnEarlyLevelKeepsTheHigherUnlock) {
    // Level 2 is played with the key at 9. Its goal alone would store 3, so a key still at 9 shows
    // that the higher value wins.
    openReplayLevel(2, 9);
    draw(strokeFor(2));
    releaseBall();
    // The key already passes level 2: the goal shows as the attempt's end.
    for (int frame = 0; frame < PLAY_FRAMES && game->isPlaying(); ++frame) driver.step();
    seconds(3.2);
    EXPECT_EQ(storedLevel(), 9) << "level 2 solved again does not take levels 3 .. 9 away";
    EXPECT_EQ(game->getLevel(), 3);
    tapWidget(game->getSelect());
    ASSERT_TRUE(game->getLevelPanel()->isVisible());
    // Opening the panel must not change the level in play, which is 3 here although levels up to 9
    // are unlocked.
    EXPECT_EQ(game->getLevel(), 3) << "the panel over a running level leaves its number";
    expectPanelUnlockedTo(9);
    auto* close = game->getLevelPanel()->getChildByName("close");
    ASSERT_TRUE(close->isVisible()) << "while a level is played the panel can be closed";
    tapWidget(dynamic_cast<engine::ui::Widget*>(close));
    EXPECT_FALSE(game->getLevelPanel()->isVisible());
}

TEST_F(RulesTest, AStoredLevelPastTheLastBuildsTheLastAndKeepsTheKey) {
    for (bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "replay" : "story");
        // The mark is taken anew in each pass, so that a log line from the story pass is not
        // counted against the replay.
        const size_t mark = engine::Driver::logMark();
        open(20, replay);
        seconds(0.2);
        if (replay) {
            ASSERT_TRUE(game->getLevelPanel()->isVisible());
            // No level is running behind the panel yet, so there is nothing to close it to. The
            // restart button is what builds the level here.
            EXPECT_FALSE(game->getLevelPanel()->getChildByName("close")->isVisible());
            tapWidget(game->getRestartButton());
            seconds(4.6);
        }
        EXPECT_EQ(game->getLevel(), DrawObjGame::MAX_LEVEL);
        EXPECT_NE(game->getBase()->getChildByName("root"), nullptr);
        EXPECT_NE(game->getBall(), nullptr);
        // The level built is limited to the last one, but the stored 20 is not written back as
        // that limit.
        EXPECT_EQ(storedLevel(), 20);
        for (const std::string& line : engine::Driver::logSince(mark))
            EXPECT_EQ(line.find("scene file not found"), std::string::npos) << line;
        // Nothing was won in this pass, so the layer is removed by hand before the next pass opens
        // its own.
        play->removeObjectLayer();
        seconds(3.1);
    }
}

TEST_F(RulesTest, ALostBallEndsTheAttemptAndTheRetryRebuildsTheLevel) {
    open(6);
    seconds(0.2);
    releaseBall();  // no stroke: the ball falls off the screen
    // The frame limit keeps the loop finite if the ball never counts as lost; the check after it
    // then fails.
    for (int frame = 0; frame < 120 && game->isPlaying(); ++frame) driver.step();
    EXPECT_FALSE(game->isPlaying());
    EXPECT_LT(game->getBall()->getPositionY(), DrawObjGame::FALL_Y + 20);
    EXPECT_EQ(storedLevel(), 6);
    auto* retry = game->getRetry();
    EXPECT_TRUE(retry->isVisible());
    // The retry button is visible while it fades in but takes no tap until it is fully opaque,
    // about two seconds later.
    EXPECT_FALSE(retry->isTouchEnabled());
    seconds(2.1);
    EXPECT_EQ(retry->getOpacity(), 255);
    EXPECT_TRUE(retry->isTouchEnabled());
    seconds(1.0);
    ASSERT_TRUE(driver.tap(engine::Driver::worldCentre(retry)));
    // The first tap switches the button off at once, so a second tap cannot start another rebuild
    // during the fade.
    EXPECT_FALSE(retry->isTouchEnabled());
    EXPECT_FALSE(game->getBlackOverlay()->isVisible());
    seconds(3.1);
    EXPECT_TRUE(game->isPlaying());
    EXPECT_EQ(game->getBall()->getPosition(), engine::Vec2(110, 880)) << "the level as it was laid out";
    EXPECT_TRUE(game->getSegments().empty());
    // The same level, now with its stroke.
    draw(strokeFor(6));
    releaseBall();
    EXPECT_TRUE(framesToGoal(6).has_value());
}

TEST_F(RulesTest, ACrabEndsTheAttemptOnce) {
    open(8);
    seconds(0.2);
    // A short ramp that throws the ball onto the upper crab.
    draw({{68, 918}, {200, 760}});
    releaseBall();
    // The loop waits for the ball to vanish, not for play to end, because that is what sets a crab
    // apart from a fall off the screen.
    for (int frame = 0; frame < 240 && game->getBall()->isVisible(); ++frame) driver.step();
    EXPECT_FALSE(game->getBall()->isVisible()) << "the ball that touched the crab is gone";
    EXPECT_FALSE(game->isPlaying());
    seconds(1.1);
    EXPECT_TRUE(game->getRetry()->isVisible());
    EXPECT_EQ(storedLevel(), 8);
}

TEST_F(RulesTest, AStrokeWithNoInkLeftDrawsNothingAndTheBarBlinks) {
    open(3);
    seconds(0.2);
    // Ten legs of 560 points or slightly more make a stroke of about 5600 points, meant to use up
    // the ink before its end.
    const Stroke zigzag = {{40, 300}, {600, 300}, {40, 360}, {600, 360}, {40, 420}, {600, 420}, {40, 480}, {600, 480},
                           {40, 540}, {600, 540}, {40, 600}};
    const size_t mark = engine::Driver::logMark();
    draw(zigzag);
    const float ink = game->getPencil()->getContentSize().height;
    // The height of the pencil bar is the ink left. The move that takes it below INK_EMPTY is
    // still drawn, so the bar ends less than 3 under the limit and not exactly on it.
    EXPECT_LT(ink, DrawObjGame::INK_EMPTY);
    EXPECT_GT(ink, DrawObjGame::INK_EMPTY - 3) << "the last move before the limit";
    const size_t segments = game->getSegments().size();
    draw({{40, 700}, {600, 700}});
    EXPECT_EQ(game->getSegments().size(), segments);
    // The refused stroke must cost nothing, so the height is compared exactly and without a
    // tolerance.
    EXPECT_EQ(game->getPencil()->getContentSize().height, ink);
    EXPECT_GT(game->getPencil()->getNumberOfRunningActions(), 0u) << "blinking";
    bool logged = false;
    for (const std::string& line : engine::Driver::logSince(mark)) logged |= line.find("no ink left") != std::string::npos;
    EXPECT_TRUE(logged);
    // The blink changes the opacity; once it is over, the bar must be fully opaque again.
    seconds(1.0);
    EXPECT_EQ(game->getPencil()->getOpacity(), 255);
}

TEST_F(RulesTest, AStrokeThatLeavesTheScreenDrawsOnlyOnIt) {
    open(3);
    seconds(0.2);
    const size_t mark = engine::Driver::logMark();
    // Down off the screen, across it, out at the right and back.
    draw({{-40, 400}, {200, 400}, {700, 400}, {700, 500}, {500, 500}});
    ASSERT_FALSE(game->getSegments().empty());
    for (engine::Node* segment : game->getSegments()) {
        const engine::Vec2 p = segment->getPosition();
        EXPECT_TRUE(p.x >= 0 && p.x <= 640 && p.y >= 0 && p.y <= 1385) << p.x << ", " << p.y;
    }
    bool logged = false;
    for (const std::string& line : engine::Driver::logSince(mark)) logged |= line.find("left the screen") != std::string::npos;
    EXPECT_TRUE(logged);
    // The drag comes back onto the screen at x = 500, but the point count stays 0: leaving the
    // screen ends the stroke, and returning does not resume it.
    EXPECT_EQ(game->getPointCount(), 0) << "the stroke ended";
    EXPECT_TRUE(game->isPlaying());
}

}  // namespace
}  // namespace linetest
