// The turning tiles through the driver's taps: every board is solved by turning each effector back
// to the orientation it is drawn in, and the game's own clear runs, in the story and through the
// replay's next boards; the retry, the hint on a full board and on a board too small for it, and
// the turn and cable rules.

#include <cstdlib>
#include <string>
#include <vector>

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/io/FileUtils.h"
#include "minigames/EffectorGame.h"
#include "minigames/simple/SimpleGamesFixture.h"
#include "minigames/simple/TileBoards.h"

namespace simplegames {
namespace {

// Yellow has no blue while white has full blue, so the tests read the blue channel alone to tell
// lit from unlit.
const engine::Color3B LIT(255, 255, 0);

class EffectorGameTest : public SimpleGamesTest {
protected:
    void SetUp() override {
        SimpleGamesTest::SetUp();
        // A fixed seed makes whatever draws on std::rand repeat from run to run.
        std::srand(7);
    }
    // The rotation sits on this child; the effector itself is the widget that takes the taps and
    // carries the tint.
    static engine::Node* circle(engine::ui::Widget* effector) { return effector->getChildByName("circle"); }
    // This holds for an effector at rest: 270 degrees gives 3. In the middle of a turn the cast
    // drops the fraction, so 135 degrees would give 1.
    static int quarterTurns(engine::ui::Widget* effector) {
        return static_cast<int>(circle(effector)->getRotation() / 90.0f);
    }
    // The wait lets the turn finish, so that the next tap or rotation check meets an effector at
    // rest.
    void turn(engine::ui::Widget* effector) {
        tapNode(effector);
        seconds(0.35);
    }
    // The stored solution of every board: each effector back to rotation 0.
    void solve(EffectorGame* game) {
        for (engine::ui::Widget* effector : game->getEffectors()) {
            // Effectors fixed by the hint take no taps and already stand at 0.
            if (!effector->isTouchEnabled()) continue;
            // Each tap adds a quarter, so an effector at 90 degrees needs three more and one at 0
            // needs none, which is what the last modulo is for. The count is worked out once,
            // before the first tap changes the rotation.
            for (int taps = (4 - quarterTurns(effector)) % 4; taps > 0; --taps) turn(effector);
        }
        seconds(0.1);
    }
    static bool allLit(EffectorGame* game) {
        for (const auto& cable : game->getCables()) {
            if (cable.second->getColor().b != 0) return false;
        }
        // An empty cable map counts as not lit, so a board that failed to load cannot pass.
        return !game->getCables().empty();
    }
    // A row of effectors, each with the sides given (clockwise from the top), joined left to right.
    static std::string rowBoard(const std::vector<std::string>& sides, int count) {
        // Every effector gets the same four sides, so two neighbours match at rotation 0 exactly
        // when the second and fourth colours are equal.
        return tileRowBoard(std::vector<std::vector<std::string>>(static_cast<size_t>(count), sides), 100, 110, 84);
    }
    // Boards in the writable folder take the place of the shipped ones with the same name.
    void boardsFromWritable() {
        auto& files = engine::FileUtils::getInstance();
        std::vector<std::string> paths = files.getSearchPaths();
        // The search takes the first folder that has the file, so the writable one goes in front.
        // This must be done before the game is created and reads its board.
        paths.insert(paths.begin(), writable.path());
        files.setSearchPaths(paths);
    }
};

TEST_F(EffectorGameTest, TheStoryBoardIsSolvedByItsTapsAndCompletesItsConditionAndUsesTheEffector) {
    giveItem(ItemIds::EFFECTOR);
    auto* game = push(EffectorGame::create());
    readTutorial(game);
    EXPECT_TRUE(isComplete(ConditionIds::EFFECTOR_TUTORIAL_SEEN));
    EXPECT_EQ(game->getTutorialPages().at(0)->getParent(), nullptr) << "the pages are removed";
    ASSERT_EQ(game->getEffectors().size(), 4u);
    solve(game);
    EXPECT_TRUE(game->isCleared());
    EXPECT_TRUE(isUsed(ItemIds::EFFECTOR));
    EXPECT_TRUE(store().getBoolForKey("SlidePuzzle_1"));
    // The default is true, so false can only come from a value that was really written; a missing
    // key would fail here.
    EXPECT_FALSE(store().getBoolForKey("SlidePuzzleHint_1", true));
    // This is checked before any time passes: the result must already be saved if the game is
    // closed during the fade.
    EXPECT_TRUE(isCompleteOnDisk(ConditionIds::EFFECTOR_GAME_SOLVED)) << "on the disk at the winning tap";
    seconds(1.6);
    EXPECT_TRUE(isComplete(ConditionIds::EFFECTOR_GAME_SOLVED));
    // Halfway through, the game is still the top layer; it is gone only after the second wait.
    EXPECT_TRUE(isTop(game)) << "popped under the black fade";
    seconds(1.6);
    EXPECT_FALSE(isTop(game));
}

TEST_F(EffectorGameTest, EveryReplayBoardIsSolvedAndTheRetryScreenLeadsToTheNext) {
    complete(ConditionIds::STORY_CLEARED);
    auto* game = push(EffectorGame::create());
    frames(1);
    EXPECT_FALSE(game->getBlackOverlay()->isVisible()) << "no tutorial in the replay";
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(game->getCurrentLevel(), level);
        ASSERT_GE(game->getEffectors().size(), 4u);
        solve(game);
        ASSERT_TRUE(game->isCleared());
        EXPECT_TRUE(allLit(game));
        EXPECT_TRUE(store().getBoolForKey("SlidePuzzle_" + std::to_string(level)));
        // The retry screen comes up by itself some seconds after the clear, and its buttons can be
        // tapped only then.
        seconds(5.6);
        EXPECT_TRUE(game->getRetryButton()->isVisible());
        EXPECT_TRUE(game->getRetryButton()->isTouchEnabled());
        // Board 12 is the last, so only the retry is offered there.
        EXPECT_EQ(game->getNextButton()->isVisible(), level < 12);
        if (level < 12) {
            tapNode(game->getNextButton());
            // One frame is enough for next, unlike the retry, which rebuilds behind a fade.
            frames(1);
            EXPECT_FALSE(game->getNextButton()->isVisible());
            EXPECT_FALSE(game->getRetryButton()->isTouchEnabled());
            EXPECT_FALSE(game->getBlackOverlay()->isVisible());
        }
    }
    // Twelve solved boards in the replay must not complete the story's condition.
    EXPECT_FALSE(isComplete(ConditionIds::EFFECTOR_GAME_SOLVED));
    EXPECT_TRUE(isTop(game));
}

TEST_F(EffectorGameTest, RetryRebuildsTheSameBoardBehindTheFade) {
    complete(ConditionIds::STORY_CLEARED);
    auto* game = push(EffectorGame::create());
    frames(1);
    solve(game);
    seconds(5.6);
    // This pointer is only compared later and never followed, since the rebuild replaces the
    // effectors.
    engine::Node* before = game->getEffectors().front();
    tapNode(game->getRetryButton());
    EXPECT_EQ(game->getRetryButton()->getOpacity(), 0);
    EXPECT_FALSE(game->getBlackOverlay()->isVisible());
    seconds(1.6);
    EXPECT_NE(game->getEffectors().front(), before);
    EXPECT_EQ(game->getCurrentLevel(), 1);
    EXPECT_FALSE(game->isCleared());
    // The board is already new at this point; the second wait lets the fade finish before the taps
    // of the solution.
    seconds(1.6);
    solve(game);
    EXPECT_TRUE(game->isCleared());
}

TEST_F(EffectorGameTest, FourTapsBringAnEffectorBackAndACableLightsOnlyOnEqualColours) {
    auto* game = push(EffectorGame::create());
    readTutorial(game);
    engine::ui::Widget* first = game->getEffectors().front();
    const int start = quarterTurns(first);
    // This is a copy, not a reference, because the turns below change the colours held in the
    // status.
    const auto colours = game->getStatuses().front().colors;
    for (int i = 0; i < 4; ++i) turn(first);
    EXPECT_EQ(quarterTurns(first), start);
    // The rotation has to wrap round. Without that, an effector starting at 90 degrees would end
    // at 450 and quarterTurns would give 5 instead of 1.
    EXPECT_LT(circle(first)->getRotation(), 360.0f);
    EXPECT_EQ(game->getStatuses().front().colors.size(), colours.size());
    for (size_t i = 0; i < colours.size(); ++i) {
        EXPECT_EQ(game->getStatuses().front().colors[i].r, colours[i].r);
    }
    // Effector 1's right neighbour is 2; the cable "1|2" is lit exactly when the facing sides match.
    const auto& mine = game->getStatuses()[0];
    const auto& theirs = game->getStatuses()[1];
    // Sides count clockwise from the top, so index 1 is the right side of the first effector and
    // index 3 the left side of the second, the two that face each other.
    const engine::Color3B& a = mine.colors[1];
    const engine::Color3B& b = theirs.colors[3];
    const bool same = a.r == b.r && a.g == b.g && a.b == b.b;
    // The cable's key has one bit for each effector it joins, here 2 | 4 = 6, so the order of the
    // two does not matter.
    EXPECT_EQ(game->getCables().at((1 << 1) | (1 << 2))->getColor().b == 0, same);
}

TEST_F(EffectorGameTest, TheHintTurnsAllButThreeBackOneASecondAndFixesThem) {
    auto* game = push(EffectorGame::create());
    readTutorial(game);
    ASSERT_TRUE(game->canShowHint());
    tapNode(game->getHintButton());
    EXPECT_FALSE(game->getHintButton()->isVisible());
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    // Four effectors less three leave a single step, which is over within this time.
    seconds(1.4);
    engine::ui::Widget* fixed = game->getEffectors().front();
    EXPECT_EQ(circle(fixed)->getRotation(), 0.0f);
    EXPECT_FALSE(fixed->isTouchEnabled());
    EXPECT_EQ(fixed->getColor().b, LIT.b);
    EXPECT_FALSE(game->isHintRunning());
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    // The solution skips the fixed effector and turns only the three that the hint left.
    solve(game);
    EXPECT_TRUE(game->isCleared());
    EXPECT_TRUE(store().getBoolForKey("SlidePuzzleHint_1")) << "the hint was used";
}

// Three effectors less three leave no step at all, so the hint has to release the input without
// any step having run. The sides to the left and right are both yellow, which is why rotation 0
// solves this row.
TEST_F(EffectorGameTest, OnABoardOfThreeTheHintEndsAtOnceAndTapsStillTurnByAQuarter) {
    // Three effectors in a row, solved at rotation 0.
    writableFile("EffectorGame1.csb", rowBoard({"[30, 144, 255]", "[255, 255, 0]", "[165, 42, 42]", "[255, 255, 0]"}, 3));
    boardsFromWritable();
    auto* game = push(EffectorGame::create());
    readTutorial(game);
    ASSERT_EQ(game->getEffectors().size(), 3u);
    tapNode(game->getHintButton());
    EXPECT_FALSE(game->isHintRunning());
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_FALSE(game->getHintButton()->isVisible());
    engine::ui::Widget* middle = game->getEffectors()[1];
    const int before = quarterTurns(middle);
    turn(middle);
    // The modulo covers the wrap: from 3 quarter turns one tap leads to 0.
    EXPECT_EQ(quarterTurns(middle), (before + 1) % 4);
    solve(game);
    EXPECT_TRUE(game->isCleared());
}

TEST_F(EffectorGameTest, AStartThatLeavesNoWhiteCableIsClearedAtOnce) {
    // Every side the same colour: whatever the start turns, every cable lights.
    writableFile("EffectorGame1.csb", rowBoard(std::vector<std::string>(4, "[144, 238, 144]"), 4));
    boardsFromWritable();
    // With the story cleared no tutorial is in the way, so time runs from the opening alone.
    complete(ConditionIds::STORY_CLEARED);
    auto* game = push(EffectorGame::create());
    frames(1);
    EXPECT_FALSE(game->isCleared()) << "the win test waits for the start turns";
    // No tap is made here; the clear has to come from the start turns alone.
    seconds(0.2);
    EXPECT_TRUE(game->isCleared());
    EXPECT_TRUE(store().getBoolForKey("SlidePuzzle_1"));
}

}  // namespace
}  // namespace simplegames
