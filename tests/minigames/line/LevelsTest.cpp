// Every level is solved by its stored stroke, drawn through the driver's touches, and the game's
// own goal path runs: the key, the next level, and at the end the clear with its marks.

#include "LevelStrokes.h"
#include "LineFixture.h"
#include "data/ConditionIds.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"

namespace linetest {
namespace {

using LevelsTest = LineTest;

// As each level is opened with its own number stored, its goal must store the next one; level 12
// leaves 13. The game is removed after every pass, so no drawn line or ball carries over.
TEST_F(LevelsTest, EveryLevelIsSolvedWithinTheInkByItsStoredStroke) {
    for (const LevelSolution& solution : levelSolutions()) {
        SCOPED_TRACE("level " + std::to_string(solution.level));
        const int n = solution.level;
        openReplayLevel(n, n);
        const size_t mark = engine::Driver::logMark();
        draw(solution.stroke);
        EXPECT_FALSE(game->getSegments().empty());
        // The pencil's height is the gauge of the ink left, and it is read before the release,
        // while the stroke is all that has used any.
        EXPECT_GE(game->getPencil()->getContentSize().height, DrawObjGame::INK_EMPTY) << "drawn within the ink";
        releaseBall();
        ASSERT_TRUE(framesToGoal(n).has_value());
        EXPECT_EQ(storedLevel(), n + 1);
        if (n < DrawObjGame::MAX_LEVEL) {
            // Long enough for the next level to be built and armed.
            seconds(1.6);
            EXPECT_EQ(game->getLevel(), n + 1) << "the next level is built behind the fade";
            EXPECT_TRUE(game->isPlaying());
        } else {
            EXPECT_FALSE(game->isPlaying());
            EXPECT_TRUE(engine::UserDefault::getInstance().getBoolForKey("SlidePuzzle_12"));
            // The key and the level's mark are there at the goal, but the panel is looked for only
            // after this pause.
            seconds(3.1);
            ASSERT_TRUE(game->getLevelPanel()->isVisible());
            expectPanelAllSolved();
        }
        for (const std::string& line : engine::Driver::logSince(mark))
            EXPECT_EQ(line.find("scene file not found"), std::string::npos) << line;
        seconds(2.0);
        play->removeObjectLayer();
        seconds(0.1);
    }
}

// Opened without the tutorial's condition, so its pages come before level 1 and have to be passed
// first.
TEST_F(LevelsTest, TheStoryPlaysLevelsOneToFourFromTheTutorialAndCompletesItsCondition) {
    EXPECT_EQ(storedLevel(), 0);
    open(0, false, false);
    EXPECT_EQ(storedLevel(), 1) << "a first start writes 1";
    EXPECT_FALSE(game->getSelect()->isVisible());
    EXPECT_TRUE(game->getGameSkip()->isVisible());
    seconds(1.6);
    // Each page is closed by a tap on the overlay, and the pause lets the change finish before the
    // next tap.
    for (int page = 0; page < 2; ++page) {
        tapWidget(game->getBlackOverlay());
        seconds(1.6);
    }
    EXPECT_TRUE(isComplete(ConditionIds::LINE_DRAWING_TUTORIAL_SEEN));
    for (int n = 1; n <= DrawObjGame::LAST_STORY_LEVEL; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        ASSERT_EQ(game->getLevel(), n);
        passCard();
        draw(strokeFor(n));
        releaseBall();
        ASSERT_TRUE(framesToGoal(n).has_value());
        // Skipped after the fourth goal, so that the checks below run before the game closes. The
        // pause further down then lets it leave.
        if (n < DrawObjGame::LAST_STORY_LEVEL) seconds(3.1);
    }
    EXPECT_EQ(storedLevel(), 5);
    EXPECT_TRUE(engine::UserDefault::getInstance().getBoolForKey("SlidePuzzle_4"));
    EXPECT_TRUE(isComplete(ConditionIds::LINE_DRAWING_SOLVED)) << "recorded at the last goal, with the stored level";
    EXPECT_TRUE(isCompleteOnDisk(ConditionIds::LINE_DRAWING_SOLVED)) << "and on the disk, before the close";
    EXPECT_EQ(play->getObjectLayers().size(), 2u) << "the clear shows before the game leaves";
    seconds(3.1);
    EXPECT_EQ(play->getObjectLayers().size(), 1u) << "the solved story game leaves the stack";
}

}  // namespace
}  // namespace linetest
