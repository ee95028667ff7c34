// The hint road of the three games that give one: the menu's hint button hands the hint to the
// game on top while it can show one, and the menu closes.

#include <functional>
#include <vector>

#include "data/ItemIds.h"
#include "engine/base/RefPtr.h"
#include "minigames/EffectorGame.h"
#include "minigames/HaxagonPuzzle.h"
#include "minigames/TowerOfHanoi.h"
#include "minigames/simple/SimpleGamesFixture.h"
#include "ui/MenuLayer.h"

namespace simplegames {
namespace {

using HintRoadTest = SimpleGamesTest;

TEST_F(HintRoadTest, TheMenusHintGoesToTheGameOnTopWhileItCanShowOne) {
    struct Case {
        const char* name;
        std::function<GameLayer*()> create;
    };
    giveItem(ItemIds::DISH_BROKEN);
    const std::vector<Case> cases = {
        {"TowerOfHanoi", [] { return TowerOfHanoi::create(); }},
        {"HaxagonPuzzle", [] { return HaxagonPuzzle::create(); }},
        {"EffectorGame", [] { return EffectorGame::create(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameLayer* game = push(c.create());
        readTutorial(game);
        ASSERT_TRUE(game->canShowHint());
        engine::RefPtr<MenuLayer> menu(MenuLayer::create());
        ASSERT_NE(menu, nullptr);
        SceneManager::getInstance()->getMainLayer()->addChild(menu.get());
        seconds(0.6);
        tapNode(menu->hint);
        EXPECT_FALSE(game->getHintButton()->isVisible()) << "the game's own hint ran";
        seconds(1.0);
        EXPECT_EQ(menu->getParent(), nullptr) << "the menu closed";
        seconds(15.0);
        EXPECT_TRUE(isTop(game));
        play->removeObjectLayer();
        frames(1);
    }
}

}  // namespace
}  // namespace simplegames
