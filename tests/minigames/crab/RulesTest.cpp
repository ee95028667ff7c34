// The rules around a level: writes in the story and in replay, the skip and its confirm, one
// advance per goal, the unlock that a replay never lowers, a stored level past the last, the
// hazards, the power button and the game over with its retry, and touches that miss the crab or
// leave the screen.

#include "CrabFixture.h"
#include "LevelPaths.h"
#include "data/ConditionIds.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

namespace crabtest {
namespace {

using RulesTest = CrabTest;

// Searches only the direct children of the level's root in the first base. Null means either that
// no level is built or that it has no such child, so callers assert on the result before they use
// its body.
engine::Node* levelNode(YadokariWalk* game, const std::string& name) {
    engine::Node* root = game->getBase()->getChildByName("root");
    return root ? root->getChildByName(name) : nullptr;
}

class WritesTest : public CrabTest, public ::testing::WithParamInterface<WriteCase> {};

// Runs one level in the story or as a replay and checks what the goal writes at once, then what is
// left once the scroll or the close has run.
TEST_P(WritesTest, TheStoryClearWritesItsConditionAndTheReplayGoesOnWithoutIt) {
    const WriteCase c = GetParam();
    openCase(c);
    ASSERT_TRUE(waitUntil([this, &c] { return crabsReady(*game, pathFor(c.level).wait); }));
    draw(pathFor(c.level).path);
    ASSERT_TRUE(framesToGoal(c.level).has_value());
    // A clear is the last level in either mode, or level 5 in the story. So story 5 and replay 15
    // clear, while story 3 and replay 5 only lead on to the next level.
    const bool clears = c.level == YadokariWalk::MAX_LEVEL || (!c.replay && c.level == YadokariWalk::LAST_STORY_LEVEL);
    EXPECT_EQ(engine::UserDefault::getInstance().getBoolForKey("SlidePuzzle_" + std::to_string(c.level)), clears);
    EXPECT_EQ(storedLevel(), c.level + 1);
    seconds(3.1);
    // Clearing is not enough for the condition. Replay 15 sets its SlidePuzzle mark and opens the
    // panel, yet the condition stays incomplete because the game was not started from the story.
    EXPECT_EQ(isComplete(ConditionIds::CRAB_PATH_SOLVED), !c.replay && clears);
    if (!c.replay && clears) {
        EXPECT_EQ(play->getObjectLayers().size(), 1u) << "the solved story game leaves the stack";
    } else {
        // In these cases the game must still be attached to the scene. Its panel is open only
        // after the replay's last level; otherwise the following level has scrolled in.
        EXPECT_NE(game->getParent(), nullptr);
        EXPECT_EQ(game->getLevelPanel()->isVisible(), clears);
        if (!clears) {
            EXPECT_EQ(game->getLevel(), c.level + 1) << "scrolled on to the next level";
        }
    }
}

// Level 5 appears in both modes because only the mode decides there whether the goal is a clear.
INSTANTIATE_TEST_SUITE_P(StoryAndReplay, WritesTest,
                         ::testing::Values(WriteCase{false, 3}, WriteCase{false, 5}, WriteCase{true, 5},
                                           WriteCase{true, 15}),
                         writeCaseName);

// Skipping on level 3 ends the whole story and not just that level: the condition is completed and
// the game leaves the stack, although levels 4 and 5 were never played.
TEST_F(RulesTest, TheSkipAsksFirstAndItsYesClearsTheStoryAtOnce) {
    open(3);
    passCard();
    ASSERT_TRUE(driver.tap("GameScene/layer/YadokariWalk/hint"));
    EXPECT_EQ(storedLevel(), 3) << "the hint alone does nothing";
    EXPECT_TRUE(game->canShowHint());

    // The first request is declined and the second accepted, which also shows that a refusal
    // leaves the button usable.
    ASSERT_TRUE(driver.tap("GameScene/layer/YadokariWalk/gameSkip"));
    declineSkip(3);

    ASSERT_TRUE(driver.tap("GameScene/layer/YadokariWalk/gameSkip"));
    acceptSkip();
    EXPECT_EQ(storedLevel(), 4) << "the level skipped counts as solved";
    EXPECT_FALSE(game->isPlaying());
    EXPECT_TRUE(engine::UserDefault::getInstance().getBoolForKey("SlidePuzzle_3"));
    // The key and the level's mark are there at the yes, but the condition and the layer count are
    // read only after the game has had time to close.
    seconds(3.1);
    EXPECT_TRUE(isComplete(ConditionIds::CRAB_PATH_SOLVED));
    EXPECT_EQ(play->getObjectLayers().size(), 1u);
}

// Playing level 4 with 6 stored keeps the two numbers apart, so a hint that changed either the key
// or the running level would show.
TEST_F(RulesTest, TheReplayHasNoSkipAndItsHintGivesNothing) {
    openReplayLevel(4, 6);
    EXPECT_FALSE(game->getGameSkip()->isVisible());
    EXPECT_TRUE(game->canShowHint()) << "the hint button shows";
    ASSERT_TRUE(driver.tap("GameScene/layer/YadokariWalk/hint"));
    EXPECT_EQ(storedLevel(), 6);
    EXPECT_TRUE(game->isPlaying());
    EXPECT_EQ(game->getLevel(), 4);
}

// One goal must give one advance, whether the second contact comes from the crab's own path or
// from a report during the scroll.
TEST_F(RulesTest, ACrabThatTouchesTheGoalTwiceAdvancesOnce) {
    openReplayLevel(1, 1);
    // Taken before the level is solved, because the contact built below needs the body of the goal
    // just reached and not that of the level scrolling in.
    engine::Node* goal = levelNode(game, "goal");
    ASSERT_NE(goal, nullptr);
    // Through the tape, back down through it and up again.
    draw({{320, 1060}, {320, 940}, {320, 1060}});
    ASSERT_TRUE(framesToGoal(1).has_value());
    EXPECT_FALSE(game->isPlaying());
    // The same contact again while the next level scrolls in, as the engine reports it.
    engine::PhysicsContact again(game->getCrab()->getPhysicsBody()->getShapes().front(),
                                 goal->getPhysicsBody()->getShapes().front(), engine::PhysicsContact::EventCode::BEGIN,
                                 {});
    // Handed straight to the scene manager while isPlaying() is false, so the repeat surely
    // arrives and it is the game that has to ignore it. A second advance would leave 3 in the key
    // instead of 2.
    EXPECT_TRUE(SceneManager::getInstance()->onContactBegin(again));
    seconds(3.1);
    EXPECT_EQ(storedLevel(), 2);
    EXPECT_EQ(game->getLevel(), 2) << "one level on, not two";
    EXPECT_TRUE(game->isPlaying()) << "the new level is armed again";
}

// Solving level 2 would store 3 if the goal wrote its successor blindly. With 9 already stored the
// key has to keep the larger number, while the level played still moves on to 3.
TEST_F(RulesTest, ReplayingAnEarlyLevelKeepsTheHigherUnlock) {
    openReplayLevel(2, 9);
    draw(pathFor(2).path);
    // The key is expected to stay at 9, so it cannot signal the goal here. The loop ends when the
    // level number changes, and a wrong write to the key ends it too and is then caught by the
    // check below.
    for (int frame = 0; frame < WALK_FRAMES && storedLevel() == 9 && game->getLevel() == 2; ++frame) driver.step();
    seconds(3.2);
    EXPECT_EQ(storedLevel(), 9) << "level 2 solved again does not take levels 3 .. 9 away";
    EXPECT_EQ(game->getLevel(), 3);
    ASSERT_TRUE(driver.tap("GameScene/layer/YadokariWalk/select"));
    ASSERT_TRUE(game->getLevelPanel()->isVisible());
    expectPanelUnlockedTo(9);
    ASSERT_TRUE(game->getLevelPanel()->getChildByName("close")->isVisible()) << "while a level is played";
    ASSERT_TRUE(driver.tap("GameScene/layer/YadokariWalk/level/close"));
    EXPECT_FALSE(game->getLevelPanel()->isVisible());
    EXPECT_FALSE(driver.tap("GameScene/layer/YadokariWalk/level/12")) << "a locked level takes no tap";
    EXPECT_EQ(game->getLevel(), 3) << "the panel over a running level leaves its number";
    passCard();
    draw(pathFor(3).path);
    // Waits on the level number for the same reason: the key does not move when level 3 is solved.
    ASSERT_TRUE(waitUntil([this] { return game->getLevel() == 4; }, WALK_FRAMES));
    EXPECT_EQ(storedLevel(), 9);
}

TEST_F(RulesTest, TheRestartButtonRebuildsTheLevelOnceTheWalkHasEnded) {
    openReplayLevel(5, 5);
    // A path that stops short of the goal, so that the walk ends in a failed attempt and the level
    // stays the same.
    draw({{320, 600}});
    seconds(0.5);
    ASSERT_NE(game->getCrab()->getPosition(), engine::Vec2(320, 350)) << "walking";
    EXPECT_FALSE(driver.tap("GameScene/layer/YadokariWalk/restart")) << "a walk blocks all input";
    playOut();
    // The tap is refused during the walk, so the walk has to finish first. The pause then lets the
    // game over come in before the button is tried again.
    seconds(2.4);
    const engine::Driver::Result tapped = driver.tap("GameScene/layer/YadokariWalk/restart");
    ASSERT_TRUE(tapped) << tapped.message;
    // The header's fade, then the game's own.
    seconds(4.6);
    EXPECT_TRUE(game->isPlaying());
    EXPECT_EQ(game->getLevel(), 5);
    EXPECT_EQ(game->getCrab()->getPosition(), engine::Vec2(320, 350));
    EXPECT_EQ(game->getStrokeCount(), 0);
    // Solving the level after the restart proves that its touches, contacts and goal work again,
    // beyond the crab's position and the empty drawing.
    draw(pathFor(5).path);
    EXPECT_TRUE(framesToGoal(5).has_value());
}

// A key of 20 must give level 15 in both modes, without a failed load in the log and without the
// key being lowered to fit.
TEST_F(RulesTest, AStoredLevelPastTheLastBuildsTheLastAndKeepsTheKey) {
    for (bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "replay" : "story");
        const size_t mark = engine::Driver::logMark();
        open(20, replay);
        seconds(0.2);
        // The replay builds nothing until a level is chosen, so its panel has no close button yet
        // and level 15 must be tapped. The story goes to the last level by itself.
        if (replay) {
            ASSERT_TRUE(game->getLevelPanel()->isVisible());
            EXPECT_FALSE(game->getLevelPanel()->getChildByName("close")->isVisible());
            for (int n = 1; n <= YadokariWalk::MAX_LEVEL; ++n)
                EXPECT_TRUE(game->getLevelPanel()->getChildByName(std::to_string(n))->getChildByName("label")->isVisible());
            ASSERT_TRUE(driver.tap("GameScene/layer/YadokariWalk/level/15"));
            seconds(3.1);
        }
        EXPECT_EQ(game->getLevel(), YadokariWalk::MAX_LEVEL);
        EXPECT_NE(levelNode(game, "goal"), nullptr);
        EXPECT_EQ(game->getBase2()->getChildByName("root"), nullptr) << "no level after the last is laid out";
        EXPECT_EQ(storedLevel(), 20);
        for (const std::string& line : engine::Driver::logSince(mark)) {
            EXPECT_EQ(line.find("scene file not found"), std::string::npos) << line;
            EXPECT_EQ(line.find("cannot be built"), std::string::npos) << line;
        }
        // The layer is removed and given time to go, so the second mode starts without the first
        // game.
        play->removeObjectLayer();
        seconds(3.1);
    }
}

// The name becomes the suffix of the test's name. The path has to lead into the hazard and go on
// beyond it, because the test tells a catch from a finished walk by the points left over.
struct HazardCase {
    const char* name;
    int level;
    Path path;
};

class HazardTest : public CrabTest, public ::testing::WithParamInterface<HazardCase> {};

// Follows one failed attempt through the catch, the retry's fade, the rebuild and a solution of
// the same level.
TEST_P(HazardTest, TouchingItEndsTheAttemptAndTheRetryRebuildsTheLevel) {
    const HazardCase c = GetParam();
    openReplayLevel(c.level, c.level);
    draw(c.path);
    playOut();
    EXPECT_FALSE(game->isPlaying());
    EXPECT_EQ(storedLevel(), c.level);
    // Points are taken off the path as the crab walks, so a path that still has some means the
    // walk was cut short. A walk to the end leaves it empty.
    EXPECT_FALSE(game->getPath().empty()) << "caught before the path ended";
    EXPECT_NE(game->getCrab()->getPosition(), engine::Vec2(320, 350)) << "the crab left its start";
    EXPECT_NE(game->getCrab()->getPosition(), c.path.back()) << "and stopped where it was caught";
    const engine::Vec2 caughtAt = game->getCrab()->getPosition();
    seconds(0.5);
    // The crab has to stay put for the half second after the catch, even though points of its path
    // remain.
    EXPECT_EQ(game->getCrab()->getPosition(), caughtAt);
    auto* retry = game->getRetry();
    EXPECT_TRUE(retry->isVisible());
    // The button is visible from early in its fade but takes no touch until it is fully opaque,
    // here by 2.1 s after the catch.
    EXPECT_FALSE(retry->isTouchEnabled());
    seconds(1.6);
    EXPECT_EQ(retry->getOpacity(), 255);
    EXPECT_TRUE(retry->isTouchEnabled());
    seconds(0.3);
    ASSERT_TRUE(driver.tap("GameScene/layer/YadokariWalk/retry"));
    EXPECT_FALSE(game->getBlackOverlay()->isVisible());
    seconds(3.1);
    EXPECT_TRUE(game->isPlaying());
    EXPECT_EQ(game->getCrab()->getPosition(), engine::Vec2(320, 350));
    EXPECT_EQ(game->getStrokeCount(), 0) << "the drawn path is gone";
    passCard();
    // The rebuilt level has new walking crabs, so their positions have to be waited for again
    // before the stored path is drawn. This matters for level 4 here; levels 3 and 7 have no wait.
    ASSERT_TRUE(waitUntil([this, &c] { return crabsReady(*game, pathFor(c.level).wait); }));
    draw(pathFor(c.level).path);
    EXPECT_TRUE(framesToGoal(c.level).has_value()) << "the same level, solved after the retry";
}

// The fish and the starfish are met on straight lanes of level 3, at x 230 and x 410. The ball's
// points lie about 100 from (320, 680), and the path runs several laps so that the two meet before
// it ends.
INSTANTIATE_TEST_SUITE_P(Kinds, HazardTest,
                         ::testing::Values(HazardCase{"Fish", 3, {{230, 680}, {230, 900}}},
                                           HazardCase{"Starfish", 3, {{410, 680}, {410, 900}}},
                                           // Along the walking crab's lane, end to end.
                                           HazardCase{"WalkingCrab", 4, {{320, 700}, {40, 700}, {600, 700}, {40, 700}}},
                                           // Round the ball's circle, against its turn.
                                           HazardCase{"Ball", 7, {{320, 580}, {370, 593}, {407, 630}, {420, 680}, {407, 730}, {370, 767}, {320, 780}, {270, 767}, {233, 730}, {220, 680}, {233, 630}, {270, 593}, {320, 580}, {370, 593}, {407, 630}, {420, 680}, {407, 730}, {370, 767}, {320, 780}, {270, 767}, {233, 730}, {220, 680}, {233, 630}, {270, 593}, {320, 580}, {370, 593}, {407, 630}, {420, 680}, {407, 730}, {370, 767}, {320, 780}, {270, 767}, {233, 730}, {220, 680}, {233, 630}, {270, 593}, {320, 580}, {370, 593}, {407, 630}, {420, 680}, {407, 730}, {370, 767}, {320, 780}, {270, 767}, {233, 730}, {220, 680}, {233, 630}, {270, 593}, {320, 580}}}),
                         [](const ::testing::TestParamInfo<HazardCase>& info) { return std::string(info.param.name); });

// The counterpart of the hazards: the attempt fails too, but the crab stands on the last point and
// the path is empty. The key stays at 1 and the retry comes up in the same way.
TEST_F(RulesTest, APathThatEndsShortOfTheGoalEndsTheAttemptWithoutACatch) {
    openReplayLevel(1, 1);
    draw({{320, 700}});
    const int frames = playOut();
    EXPECT_GT(frames, 60) << "the crab walked first";
    EXPECT_FALSE(game->isPlaying());
    EXPECT_EQ(game->getCrab()->getPosition(), engine::Vec2(320, 700));
    EXPECT_TRUE(game->getPath().empty()) << "walked to its end";
    EXPECT_EQ(storedLevel(), 1);
    seconds(2.1);
    EXPECT_TRUE(game->getRetry()->isTouchEnabled());
}

// The print is harmful only while its category is Foot; with a mask of 0 it reports no contact.
// The crab therefore crosses it while dark and keeps crossing until it turns white under it.
TEST_F(RulesTest, AFootprintCatchesWhileWhiteAndIsHarmlessWhileDark) {
    openReplayLevel(6, 6);
    engine::Node* foot = levelNode(game, "Foot6");
    ASSERT_NE(foot, nullptr);
    // The print has just gone dark: it stays so for 2 s at least.
    ASSERT_TRUE(waitUntil([foot] { return foot->getOpacity() == 0 && foot->getPhysicsBody()->getCategoryBitmask() == 0; }));
    // Up to the print and back and forth over it for a long time, one move per point so that the
    // crab sets out at once.
    ASSERT_TRUE(driver.touchDown(crabCentre()));
    driver.step();
    Path path = {{320, 380}, {320, 600}};
    // Twelve rounds of 160 up and 160 down make 3840 points of walking, enough to keep the crab
    // near the print until it changes.
    for (int i = 0; i < 12; ++i) path.insert(path.end(), {{320, 760}, {320, 600}});
    for (const engine::Vec2& p : path) {
        ASSERT_TRUE(driver.touchMove(p));
        driver.step();
    }
    ASSERT_TRUE(driver.touchUp(path.back()));
    // The crab's circle (21) and the print's box (32 to a side) overlap.
    const float reach = 21.0f + 32.0f - 2.0f;
    int darkOverlaps = 0;
    int stamps = 0;
    bool wasWhite = false;
    bool whiteAtTheEnd = false;
    // Ends with the catch, or after 20 s of frames, in which case the check on isPlaying() below
    // fails.
    for (int frame = 0; frame < 60 * 20 && game->isPlaying(); ++frame) {
        driver.step();
        // The reach is 21 + 32 - 2 = 51, two less than the distance at which the shapes meet, so a
        // mere graze is not counted. Comparing y is enough because the path runs straight up and
        // down.
        const bool over = std::abs(game->getCrab()->getPositionY() - foot->getPositionY()) < reach;
        const bool white = foot->getPhysicsBody()->getCategoryBitmask() == YadokariWalk::Category::Foot;
        if (over && !white) ++darkOverlaps;
        // Counts changes from dark to white and not white frames. The flag starts false because
        // the wait above ended with the print dark.
        if (white && !wasWhite) ++stamps;
        // Keeps the colour of the last frame run, which is the one in which the attempt ended.
        wasWhite = whiteAtTheEnd = white;
    }
    EXPECT_FALSE(game->isPlaying());
    EXPECT_GT(darkOverlaps, 0) << "the crab walked over the dark print unharmed";
    EXPECT_GE(stamps, 1);
    EXPECT_TRUE(whiteAtTheEnd) << "caught by the print as it was white";
    EXPECT_FALSE(game->getPath().empty()) << "the walk ended before its path did";
}

TEST_F(RulesTest, ThePowerButtonStopsTheWalkingCrabs) {
    openReplayLevel(8, 8);
    engine::Node* button = levelNode(game, "power");
    ASSERT_NE(button, nullptr);
    // The stroke ends at the button, and the walk is played out so that the contact has happened
    // before the crabs are measured.
    draw({{110, 450}});
    playOut();
    EXPECT_EQ(button->getPhysicsBody()->getCategoryBitmask(), 0) << "a used button reports nothing";
    EXPECT_EQ(button->getColor(), engine::Color3B::GRAY);
    // Recorded after the button was used and compared exactly one second later, by index in the
    // same list, so even a single further step would show.
    std::vector<float> xs;
    for (engine::Node* crab : game->getWalkingCrabs()) xs.push_back(crab->getPositionX());
    seconds(1.0);
    size_t i = 0;
    for (engine::Node* crab : game->getWalkingCrabs()) EXPECT_EQ(crab->getPositionX(), xs.at(i++)) << "stopped";
}

// The balls go one by one, so the counts depend on exact frames: 3 before the contact, 2 a frame
// after it, then one less every 6 frames, which is 0.1 s at 60 frames a second.
TEST_F(RulesTest, ThePowerButtonOfTheLastLevelTakesTheBallsAwayOneAfterAnother) {
    openReplayLevel(15, 15);
    ASSERT_TRUE(waitUntil([this] { return crabsReady(*game, pathFor(15).wait); }));
    engine::Node* root = game->getBase()->getChildByName("root");
    // Counts by name over all children, since the holders share the name Ball15 and a lookup by
    // name could not tell how many are left.
    auto holders = [root] {
        int count = 0;
        for (engine::Node* child : root->getChildren()) count += child->getName() == "Ball15";
        return count;
    };
    ASSERT_EQ(holders(), 3);
    engine::Node* button = root->getChildByName("power");
    ASSERT_NE(button, nullptr);
    draw({{560, 450}});
    // Waits for the cleared mask, the first sign that the button was pressed, so that the frames
    // below are counted from the contact.
    ASSERT_TRUE(waitUntil([button] { return button->getPhysicsBody()->getCategoryBitmask() == 0; }, 60 * 3));
    driver.step();
    EXPECT_EQ(holders(), 2) << "the first goes at once";
    driver.step(6);
    EXPECT_EQ(holders(), 1) << "0.1 s later the second";
    driver.step(6);
    EXPECT_EQ(holders(), 0);
}

// The turn is decided after the move: from 621 the crab still goes 2 to the right, to 623, and
// only then does its tag become -1. The next frame brings it back to 621.
TEST_F(RulesTest, AWalkingCrabAtTheEdgeTakesOneMoreStepBeforeItTurns) {
    openReplayLevel(4, 4);
    ASSERT_FALSE(game->getWalkingCrabs().empty());
    engine::Node* crab = game->getWalkingCrabs().front();
    crab->setTag(1);
    crab->setPositionX(621);
    driver.step();
    EXPECT_EQ(crab->getPositionX(), 623);
    EXPECT_EQ(crab->getTag(), -1);
    driver.step();
    EXPECT_EQ(crab->getPositionX(), 621);
}

TEST_F(RulesTest, TouchesThatMissTheCrabDrawNothing) {
    openReplayLevel(1, 1);
    const size_t mark = engine::Driver::logMark();
    // A tap on the crab, a drag beside it, and taps off the screen.
    ASSERT_TRUE(driver.tap(crabCentre()));
    // Begins well away from the crab at (320, 350), because a drag draws only when it is begun on
    // the crab.
    drawFrom({500, 500}, {{500, 900}});
    for (const engine::Vec2& p : {engine::Vec2(-50, -50), engine::Vec2(700, 1500), engine::Vec2(320, 1380)}) {
        driver.tap(p);
        driver.step();
    }
    EXPECT_FALSE(game->isDragging());
    EXPECT_EQ(game->getStrokeCount(), 0);
    EXPECT_TRUE(game->getPath().empty());
    EXPECT_TRUE(game->isPlaying());
    EXPECT_EQ(game->getCrab()->getPosition(), engine::Vec2(320, 350));
    (void)mark;

    // A drag from the crab with a single move draws no segment and does not walk.
    ASSERT_TRUE(driver.touchDown(crabCentre()));
    // The first move after the press adds no length, so the lift finds nothing to walk. The 30
    // frames after it are there to show a crab that set out all the same.
    driver.step();
    ASSERT_TRUE(driver.touchMove(crabCentre() + engine::Vec2(0, 40)));
    driver.step();
    ASSERT_TRUE(driver.touchUp(crabCentre() + engine::Vec2(0, 40)));
    driver.step(30);
    EXPECT_EQ(game->getStrokeCount(), 0);
    EXPECT_EQ(game->getPathLength(), 0.0f);
    EXPECT_EQ(game->getCrab()->getPosition(), engine::Vec2(320, 350));
    EXPECT_TRUE(game->isPlaying());
}

// The points off the screen are dropped, but the drag goes on: once it is back inside, its points
// count again and the crab ends at (200, 800).
TEST_F(RulesTest, APathThatLeavesTheScreenKeepsOnlyItsPointsOnIt) {
    openReplayLevel(1, 1);
    const size_t mark = engine::Driver::logMark();
    draw({{320, 600}, {-80, 600}, {-80, 800}, {200, 800}});
    bool logged = false;
    for (const std::string& line : engine::Driver::logSince(mark)) logged |= line.find("left the screen") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_GT(game->getStrokeCount(), 0);
    // Checked before the walk, which empties the path and would leave this loop nothing to look
    // at.
    for (const engine::Vec2& p : game->getPath()) EXPECT_TRUE(p.x >= 0 && p.x <= 640 && p.y >= 0 && p.y <= 1385);
    playOut();
    EXPECT_FALSE(game->isPlaying());
    EXPECT_EQ(game->getCrab()->getPosition(), engine::Vec2(200, 800)) << "walked the points on the screen";
}

}  // namespace
}  // namespace crabtest
