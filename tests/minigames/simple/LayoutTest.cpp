// Every spot a player taps or drags in these games lies inside the design area (640 x 1385) of
// the play scene, where a finger can reach it.

#include <functional>
#include <string>
#include <vector>

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "minigames/EffectorGame.h"
#include "minigames/HaxagonPuzzle.h"
#include "minigames/TowerOfHanoi.h"
#include "minigames/simple/SimpleGamesFixture.h"

namespace simplegames {
namespace {

using LayoutTest = SimpleGamesTest;

// Converts the local corners (0, 0) and (width, height) to world space and checks both; for an
// upright box these two bound the rest. A node that touches the edge, at x 640 for example, still
// passes. The ASSERT on null leaves just this helper, so the calling test goes on to its other
// nodes.
void expectOnScreen(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Size& size = node->getContentSize();
    for (const engine::Vec2& corner : {engine::Vec2(0, 0), engine::Vec2(size.width, size.height)}) {
        const engine::Vec2 world = node->convertToWorldSpace(corner);
        EXPECT_GE(world.x, 0.0f) << node->getName();
        EXPECT_LE(world.x, 640.0f) << node->getName();
        EXPECT_GE(world.y, 0.0f) << node->getName();
        EXPECT_LE(world.y, 1385.0f) << node->getName();
    }
}

TEST_F(LayoutTest, TheSpotsOfEveryGameLieInsideTheDesignArea) {
    giveItem(ItemIds::DISH_BROKEN);
    {
        auto* game = push(TowerOfHanoi::create());
        frames(1);
        for (engine::ui::Widget* node : std::vector<engine::ui::Widget*>{
                 game->getHintButton(), game->getRestartButton(), game->getSelectButton(), game->getGameSkipButton()})
            expectOnScreen(node);
        for (auto* disc : game->getDiscs()) {
            expectOnScreen(disc);
            // The parent's children take in the pegs as well as the discs, so the whole board is
            // checked although the game is asked for its discs alone.
            for (engine::Node* sibling : disc->getParent()->getChildren()) expectOnScreen(sibling);
        }
        for (engine::Node* button : game->getLevelPanel()->getChildren()) expectOnScreen(button);
        // Each game is taken off before the next is pushed, so the getters and taps below deal
        // with one layer at a time.
        play->removeObjectLayer();
        frames(1);
    }
    {
        auto* game = push(HaxagonPuzzle::create());
        frames(1);
        expectOnScreen(game->getHintButton());
        expectOnScreen(game->getRestartButton());
        for (auto* piece : game->getPieces()) expectOnScreen(piece);
        for (auto* cell : game->getCells()) {
            // Hidden cells are passed over, as they offer the player nothing to reach.
            if (cell->isVisible()) expectOnScreen(cell);
        }
        play->removeObjectLayer();
        frames(1);
    }
    // A fresh game is made for every level and starts at level 1, so level n needs n - 1 taps on
    // next: level 3 takes two, level 1 none.
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(level);
        complete(ConditionIds::STORY_CLEARED);
        auto* game = push(EffectorGame::create());
        frames(1);
        expectOnScreen(game->getHintButton());
        expectOnScreen(game->getRestartButton());
        expectOnScreen(game->getRetryButton());
        expectOnScreen(game->getNextButton());
        // Each later board is reached through the retry screen's next; built here directly.
        for (int n = 1; n < level; ++n) {
            // No board has been solved here, so the button is shown by hand before the tap.
            game->getNextButton()->setVisible(true);
            tapNode(game->getNextButton());
            frames(1);
        }
        ASSERT_EQ(game->getCurrentLevel(), level);
        for (auto* effector : game->getEffectors()) expectOnScreen(effector);
        for (const auto& cable : game->getCables()) expectOnScreen(cable.second);
        play->removeObjectLayer();
        frames(1);
    }
}

}  // namespace
}  // namespace simplegames
