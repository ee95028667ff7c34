// Every level of the ball-sorting puzzle is solved through the player's touches: chosen on the
// replay level panel, its board read from the screen, a solution searched over the game's rules
// and tapped bar by bar; the game's clear path then marks the level solved in its table, on disk,
// and brings the level panel back with the level's mark. Split in shards of 25 levels.

#include "tests/minigames/balls/DangoFixture.h"

namespace dangotest {
namespace {

constexpr int SHARD_SIZE = 25;
constexpr int LEVELS = 300;

class DangoLevelsTest : public DangoTest, public ::testing::WithParamInterface<int> {};

TEST_P(DangoLevelsTest, EveryLevelOfTheShardIsSolvedByTouch) {
    const int first = GetParam() * SHARD_SIZE + 1;
    const int last = first + SHARD_SIZE - 1;
    const int page = (first - 1) / DangoPuzzle::LEVELS_PER_PAGE;
    solvedUpTo(page * DangoPuzzle::LEVELS_PER_PAGE);
    openReplay();
    ASSERT_TRUE(node("alart")->isVisible());
    tapPath(pageButton(page));
    settle();
    ASSERT_TRUE(node("level")->isVisible());

    for (int level = first; level <= last; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        auto* button = dynamic_cast<engine::ui::Button*>(node(levelButton(level)));
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(button->getTitleText(), std::to_string(level));
        tapNode(button);
        driver.advance(3.1);
        ASSERT_EQ(game->getLevel(), level);
        ASSERT_FALSE(node("level")->isVisible());
        ASSERT_TRUE(solveByTouch(level));
        EXPECT_FALSE(game->isPlaying()) << "the clear ran";
        driver.advance(4.1);
        ASSERT_TRUE(node("level")->isVisible()) << "the replay's clear brings the level panel back";
        EXPECT_TRUE(node(levelButton(level) + "/label")->isVisible());
    }
    engine::RefPtr<CsvData> saved(CsvData::create(TABLE));
    saved->releaseRef();
    for (int level = first; level <= last; ++level) {
        EXPECT_EQ(saved->getValue(std::to_string(level), "clear"), "1") << level;
        if (level > 2) {
            EXPECT_EQ(saved->getValue(std::to_string(level), "hint"), "0") << level;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, DangoLevelsTest, ::testing::Range(0, LEVELS / SHARD_SIZE),
                         [](const ::testing::TestParamInfo<int>& info) {
                             const int first = info.param * SHARD_SIZE + 1;
                             return "Levels" + std::to_string(first) + "To" + std::to_string(first + SHARD_SIZE - 1);
                         });

}  // namespace
}  // namespace dangotest
