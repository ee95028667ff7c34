// The title's replay choice: the play scene builds no room and pushes the chosen game, which opens
// in its replay mode.

#include <gtest/gtest.h>

#include "data/ConditionIds.h"
#include "framework/FrameworkFixture.h"
#include "minigames/EffectorGame.h"
#include "minigames/TowerOfHanoi.h"

namespace simplegames {
namespace {

class ReplayEntryTest : public fwtest::FrameworkTest {
protected:
    void TearDown() override {
        // The choice is static and outlives the scene, so it is put back before the base teardown;
        // otherwise the next test's play scene would start with this one's game.
        GameScene::miniGame = 0;
        FrameworkTest::TearDown();
    }
    // Returns the layer on top once the play scene has settled, or null if the scene did not
    // start. The callers' dynamic_cast passes null on and also gives null for another game, so one
    // ASSERT covers both.
    ObjectLayer* startWith(int choice) {
        ProgressManager::getInstance()->complateCondition(ConditionIds::TUTORIAL_DONE);
        ProgressManager::getInstance()->complateCondition(ConditionIds::STORY_CLEARED);
        ProgressManager::getInstance()->complateCondition(
            ConditionIds::NIGHT_TOWN_OPENING_SEEN);  // the first opening seen
        // Set before startPlay, because the scene takes the choice up as it is built.
        GameScene::miniGame = choice;
        GameScene* play = startPlay();
        seconds(0.2);
        return play ? play->getCurrentObjectLayer() : nullptr;
    }
};

TEST_F(ReplayEntryTest, ChoiceOneOpensTheTowerOnItsLevelPanel) {
    auto* tower = dynamic_cast<TowerOfHanoi*>(startWith(1));
    ASSERT_NE(tower, nullptr);
    EXPECT_TRUE(tower->isBonus());
    EXPECT_TRUE(tower->getLevelPanel()->isVisible());
    EXPECT_FALSE(tower->getHintButton()->isVisible());
    EXPECT_TRUE(tower->getDiscs().empty()) << "no board before a level is chosen";
}

TEST_F(ReplayEntryTest, ChoiceFourOpensTheTilesAtLevelOneWithoutTheirPages) {
    auto* tiles = dynamic_cast<EffectorGame*>(startWith(4));
    ASSERT_NE(tiles, nullptr);
    EXPECT_TRUE(tiles->isBonus());
    EXPECT_EQ(tiles->getCurrentLevel(), 1);
    EXPECT_FALSE(tiles->getEffectors().empty());
    // Longer than the 1.7 s that readTutorial waits before its first tap, so tutorial pages would
    // be up by now if they were coming.
    seconds(2.0);
    EXPECT_FALSE(tiles->getBlackOverlay()->isVisible());
}

}  // namespace
}  // namespace simplegames
