// Every level is solved by its stored path, drawn through the driver's touches, and the game's
// own goal path runs: the key, the scroll to the next level, and at the end the clear with its
// marks.

#include "CrabFixture.h"
#include "LevelPaths.h"
#include "data/ConditionIds.h"
#include "engine/ui/Button.h"

namespace crabtest {
namespace {

using LevelsTest = CrabTest;

// A replay opened with the stored level equal to the level played must raise the key by one at the
// goal, so level 4 leaves 5. Each pass removes its game at the end, and the next one starts from
// its own layer.
TEST_F(LevelsTest, EveryLevelIsSolvedByItsStoredPath) {
    for (const LevelPath& solution : levelPaths()) {
        SCOPED_TRACE("level " + std::to_string(solution.level));
        const int n = solution.level;
        openReplayLevel(n, n);
        // Set after the opening, so the search below covers the play and the build of the level
        // that scrolls in.
        const size_t mark = engine::Driver::logMark();
        // Returns at once for a level whose Wait has direction 0. On level 4 it waits until every
        // walking crab has tag 1 and stands at x 420 or beyond.
        ASSERT_TRUE(waitUntil([this, &solution] { return crabsReady(*game, solution.wait); }));
        draw(solution.path);
        EXPECT_GT(game->getStrokeCount(), 0) << "the path was drawn";
        ASSERT_TRUE(framesToGoal(n).has_value());
        // The key is written with the goal, before the scroll, and is not capped: solving level 15
        // stores 16.
        EXPECT_EQ(storedLevel(), n + 1);
        if (n < YadokariWalk::MAX_LEVEL) {
            EXPECT_FALSE(game->isPlaying()) << "the scroll runs";
            // Outlasts the scroll, after which the level number has moved on and play is armed
            // again.
            seconds(3.1);
            EXPECT_EQ(game->getLevel(), n + 1) << "the next level scrolled in";
            EXPECT_TRUE(game->isPlaying());
            EXPECT_NE(game->getBase()->getChildByName("root"), nullptr);
        } else {
            EXPECT_FALSE(game->isPlaying());
            EXPECT_TRUE(engine::UserDefault::getInstance().getBoolForKey("SlidePuzzle_15"));
            ASSERT_TRUE(game->getLevelPanel()->isVisible()) << "the panel opens with the clear";
            expectPanelAllSolved();
            seconds(3.1);
            EXPECT_EQ(game->getLevel(), YadokariWalk::MAX_LEVEL) << "the rebuild under the panel stays on the last level";
        }
        for (const std::string& line : engine::Driver::logSince(mark)) {
            EXPECT_EQ(line.find("scene file not found"), std::string::npos) << line;
            EXPECT_EQ(line.find("cannot be built"), std::string::npos) << line;
        }
        play->removeObjectLayer();
        seconds(0.1);
    }
}

// Starts without a stored level, so the first start, the unlocks and the story's end are covered
// in one run.
TEST_F(LevelsTest, TheStoryPlaysLevelsOneToFiveUpTheScreenAndCompletesItsCondition) {
    EXPECT_EQ(storedLevel(), 0);
    open(0);
    EXPECT_EQ(storedLevel(), 1) << "a first start writes 1";
    EXPECT_FALSE(game->getSelect()->isVisible());
    EXPECT_TRUE(game->getGameSkip()->isVisible());
    EXPECT_FALSE(game->getCrab()->isTouchEnabled()) << "level 1 waits for its card";
    for (int n = 1; n <= YadokariWalk::LAST_STORY_LEVEL; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        ASSERT_EQ(game->getLevel(), n);
        passCard();
        ASSERT_TRUE(waitUntil([this, n] { return crabsReady(*game, pathFor(n).wait); }));
        draw(pathFor(n).path);
        ASSERT_TRUE(framesToGoal(n).has_value());
        // No time passes after the fifth goal, because the checks below must see the key, the
        // marks and the condition before the game closes itself.
        if (n < YadokariWalk::LAST_STORY_LEVEL) seconds(3.1);
    }
    EXPECT_EQ(storedLevel(), 6);
    EXPECT_TRUE(engine::UserDefault::getInstance().getBoolForKey("SlidePuzzle_5"));
    EXPECT_TRUE(isComplete(ConditionIds::CRAB_PATH_SOLVED)) << "recorded at the last goal, with the stored level";
    EXPECT_TRUE(isCompleteOnDisk(ConditionIds::CRAB_PATH_SOLVED)) << "and on the disk, before the close";
    EXPECT_EQ(play->getObjectLayers().size(), 2u) << "the clear shows before the game leaves";
    seconds(3.1);
    EXPECT_EQ(play->getObjectLayers().size(), 1u) << "the solved story game leaves the stack";
}

}  // namespace
}  // namespace crabtest
