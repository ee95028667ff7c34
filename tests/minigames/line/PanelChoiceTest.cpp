// A level chosen on the replay's panel while a released ball is still on its way: the choice
// stops that attempt first, so its goal credits nothing (no unlock the player did not earn) and
// the chosen level, not the one after it, is built and stays as built.

#include <algorithm>
#include <string>

#include "LevelStrokes.h"
#include "LineFixture.h"

namespace linetest {
namespace {

struct ChoiceCase {
    int played;
    int unlocked;
    int chosen;
};

class PanelChoiceTest : public LineTest, public ::testing::WithParamInterface<ChoiceCase> {
protected:
    // Frames between the choice and the goal the ball would have reached: well within the fade.
    static constexpr int LATE = 20;

    void tapPath(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Driver::Result result = driver.tap(engine::Driver::pathOf(node));
        ASSERT_TRUE(result) << result.message;
    }
};

TEST_P(PanelChoiceTest, TheChoiceStopsTheLiveBallAndBuildsTheChosenLevel) {
    const ChoiceCase c = GetParam();
    // A first attempt shows how long the ball takes (the physics is deterministic); the store is
    // put back after it.
    openReplayLevel(c.played, c.unlocked);
    draw(strokeFor(c.played));
    releaseBall();
    int toGoal = 0;
    while (toGoal < PLAY_FRAMES && game->isPlaying()) {
        driver.step();
        ++toGoal;
    }
    ASSERT_GT(toGoal, LATE) << "the ball reaches the goal";
    ASSERT_LT(toGoal, PLAY_FRAMES);
    // Past the fade into the next level.
    seconds(3.2);
    storeLevel(c.unlocked);
    tapPath(game->getSelect());
    chooseLevel(c.played);

    // The same attempt again, and the choice a few frames before its goal.
    draw(strokeFor(c.played));
    releaseBall();
    for (int frame = 0; frame < toGoal - LATE; ++frame) driver.step();
    ASSERT_TRUE(game->isPlaying());
    tapPath(game->getSelect());
    ASSERT_TRUE(game->getLevelPanel()->isVisible());
    tapPath(game->getLevelPanel()->getChildByName(std::to_string(c.chosen)));
    EXPECT_FALSE(game->isPlaying()) << "the running attempt ends with the choice";
    seconds(1.6);
    ASSERT_EQ(game->getLevel(), c.chosen);
    ASSERT_NE(game->getBall(), nullptr);
    const engine::Vec2 built = game->getBall()->getPosition();
    seconds(8.0);
    EXPECT_EQ(storedLevel(), c.unlocked) << "the stopped ball earned no unlock";
    EXPECT_EQ(game->getLevel(), c.chosen) << "no goal moved the game past the chosen level";
    EXPECT_TRUE(game->isPlaying()) << "the chosen level waits for its own attempt";
    EXPECT_FALSE(game->getRetry()->isVisible()) << "no game over from the old attempt";
    EXPECT_EQ(game->getBall()->getPosition(), built) << "the chosen level's ball was not released";

    // The chosen level is then solved as usual and credits itself.
    passCard();
    draw(strokeFor(c.chosen));
    releaseBall();
    for (int frame = 0; frame < PLAY_FRAMES && game->isPlaying(); ++frame) driver.step();
    ASSERT_FALSE(game->isPlaying());
    EXPECT_EQ(storedLevel(), std::max(c.unlocked, c.chosen + 1));
    seconds(1.7);
    EXPECT_EQ(game->getLevel(), c.chosen + 1);
}

INSTANTIATE_TEST_SUITE_P(Choices, PanelChoiceTest,
                         ::testing::Values(ChoiceCase{1, 1, 1}, ChoiceCase{3, 3, 1}, ChoiceCase{2, 5, 4},
                                           ChoiceCase{6, 6, 6}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) {
                             return "Played" + std::to_string(info.param.played) + "Unlocked" +
                                    std::to_string(info.param.unlocked) + "Chosen" + std::to_string(info.param.chosen);
                         });

}  // namespace
}  // namespace linetest
