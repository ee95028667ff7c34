// Timed work of a board does not reach the board built after it: a tile hint cut short by the
// clear, with the new board built through the retry, next and header buttons tapped by path.
// Well past the old steps the new board is exactly as it was built.

#include <cstdlib>
#include <string>
#include <vector>

#include "data/ConditionIds.h"
#include "engine/io/FileUtils.h"
#include "minigames/EffectorGame.h"
#include "minigames/simple/SimpleGamesFixture.h"
#include "minigames/simple/TileBoards.h"

namespace simplegames {
namespace {

const char* const BLUE = "[30, 144, 255]";
const char* const RED = "[165, 42, 42]";
// Effectors of the test board: a hint of COUNT - 3 steps.
constexpr int COUNT = 14;

// What a player can see of an effector: its turn, whether it takes a tap, its tint.
struct EffectorState {
    float rotation;
    bool touchable;
    bool cascades;
    int blue;
    bool operator==(const EffectorState&) const = default;
};

std::vector<EffectorState> effectorStates(const EffectorGame* game) {
    std::vector<EffectorState> states;
    for (engine::ui::Widget* effector : game->getEffectors()) {
        states.push_back({effector->getChildByName("circle")->getRotation(), effector->isTouchEnabled(),
                          effector->isCascadeColorEnabled(), effector->getColor().b});
    }
    return states;
}

// How the tile board is rebuilt after a hint step solved it, with the hint's steps still to come:
// the retry screen's buttons or the header's restart.
enum class Rebuild { Retry, Next, Restart };

struct TileCase {
    const char* name;
    Rebuild rebuild;
    // From the tap to the new board.
    double wait;
    int level;
};

class TileRebuildTest : public SimpleGamesTest, public ::testing::WithParamInterface<TileCase> {
protected:
    void SetUp() override {
        SimpleGamesTest::SetUp();
        std::srand(11);
    }

    // COUNT effectors in a row, every side blue but those of the first, which shows blue only on
    // the side facing its one neighbour: a hint of COUNT - 3 steps whose first step solves it.
    static std::string board() {
        std::vector<std::vector<std::string>> sides(COUNT, std::vector<std::string>(4, BLUE));
        sides[0] = {RED, BLUE, RED, RED};
        return tileRowBoard(sides, 0, 44, 40);
    }

    void boardFromWritable() {
        // Levels 1 and 2, so that the next board has effectors where the hint's steps would go.
        for (const char* file : {"EffectorGame1.csb", "EffectorGame2.csb"}) writableFile(file, board());
        auto& files = engine::FileUtils::getInstance();
        std::vector<std::string> paths = files.getSearchPaths();
        paths.insert(paths.begin(), writable.path());
        files.setSearchPaths(paths);
    }

    void tapPath(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Driver::Result result = driver.tap(engine::Driver::pathOf(node));
        ASSERT_TRUE(result) << result.message;
    }
};

TEST_P(TileRebuildTest, TheHintsLaterStepsLeaveTheNewBoardAsItWasBuilt) {
    const TileCase c = GetParam();
    boardFromWritable();
    complete(ConditionIds::STORY_CLEARED);
    auto* game = push(EffectorGame::create());
    seconds(0.2);
    ASSERT_EQ(game->getEffectors().size(), static_cast<size_t>(COUNT));
    ASSERT_FALSE(game->isCleared());

    tapPath(game->getHintButton());
    seconds(1.5);
    ASSERT_TRUE(game->isCleared()) << "the first hint step solved the board";
    seconds(6.0);
    engine::ui::Widget* button = c.rebuild == Rebuild::Retry  ? game->getRetryButton()
                                 : c.rebuild == Rebuild::Next ? game->getNextButton()
                                                              : game->getRestartButton();
    tapPath(button);
    seconds(c.wait);
    ASSERT_EQ(game->getCurrentLevel(), c.level);
    ASSERT_FALSE(game->isCleared()) << "a new board";
    const std::vector<EffectorState> built = effectorStates(game);
    for (const EffectorState& state : built) {
        ASSERT_TRUE(state.touchable);
        ASSERT_TRUE(state.cascades);
    }
    seconds(static_cast<double>(COUNT) + 2.0);
    EXPECT_EQ(effectorStates(game), built) << "no effector turned, locked or tinted";
    EXPECT_FALSE(game->isCleared());
    EXPECT_FALSE(game->isHintRunning());
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents()) << "input is free on the new board";
    EXPECT_FALSE(game->getHintButton()->isVisible()) << "one hint per opening";
}

INSTANTIATE_TEST_SUITE_P(Rebuilds, TileRebuildTest,
                         ::testing::Values(TileCase{"Retry", Rebuild::Retry, 1.7, 1},
                                           TileCase{"Next", Rebuild::Next, 0.1, 2},
                                           TileCase{"Restart", Rebuild::Restart, 3.2, 1}),
                         [](const ::testing::TestParamInfo<TileCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace simplegames
