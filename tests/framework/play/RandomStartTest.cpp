// The game reset between tests leaves std::rand as a fresh process (and the host's run) has it, so
// a shuffled board does not depend on what ran before.

#include <cstdlib>
#include <vector>

#include "minigames/EffectorGame.h"
#include "framework/play/PlayFixture.h"

namespace playtest {
namespace {

class RandomStartTest : public PlayTest {
protected:
    // Three turning-tile boards built one after the other on the play scene: the quarter turns
    // each effector was scrambled to.
    std::vector<int> scrambledBoards(GameScene* game) {
        std::vector<int> turns;
        for (int board = 0; board < 3; ++board) {
            EffectorGame* tiles = EffectorGame::create();
            EXPECT_NE(tiles, nullptr);
            if (!tiles) return turns;
            game->addObjectLayer(tiles);
            seconds(0.1);
            for (engine::ui::Widget* effector : tiles->getEffectors()) {
                engine::Node* circle = effector->getChildByName("circle");
                turns.push_back(circle ? static_cast<int>(circle->getRotation() / 90.0f) : -1);
            }
            game->removeObjectLayer();
            seconds(0.1);
        }
        return turns;
    }
};

TEST_F(RandomStartTest, AShuffledBoardComesOutTheSameAfterTheResetWhateverRanBefore) {
    GameScene* game = play();
    std::vector<int> first = scrambledBoards(game);
    ASSERT_GE(first.size(), 12u);
    for (int turn : first) {
        EXPECT_GE(turn, 1) << "every effector is scrambled";
        EXPECT_LE(turn, 3);
    }
    // Another test's draws, then the reset the next test starts with.
    for (int i = 0; i < 37; ++i) (void)std::rand();
    restart();
    EXPECT_EQ(scrambledBoards(play()), first);
    // The same draws without the reset give other boards.
    for (int i = 0; i < 37; ++i) (void)std::rand();
    EXPECT_NE(scrambledBoards(dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer())), first);
}

}  // namespace
}  // namespace playtest
