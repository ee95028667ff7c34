// The same strokes and release give the same ball path, frame by frame, on the busiest level.

#include <filesystem>

#include "LevelStrokes.h"
#include "LineFixture.h"

namespace linetest {
namespace {

using DeterminismTest = LineTest;

TEST_F(DeterminismTest, TheBusiestLevelPlayedTwiceGivesTheSameBallPath) {
    auto playOnce = [this] {
        openReplayLevel(DrawObjGame::MAX_LEVEL, DrawObjGame::MAX_LEVEL);
        draw(strokeFor(DrawObjGame::MAX_LEVEL));
        releaseBall();
        return ballPath(150);
    };
    const std::vector<engine::Vec2> first = playOnce();
    // A fresh game, store and world, as after a new start of the program.
    TearDown();
    for (const auto& entry : std::filesystem::directory_iterator(writable.path())) std::filesystem::remove_all(entry.path());
    SetUp();
    const std::vector<engine::Vec2> second = playOnce();
    ASSERT_EQ(first.size(), second.size());
    for (size_t frame = 0; frame < first.size(); ++frame) {
        EXPECT_EQ(first[frame].x, second[frame].x) << "frame " << frame;
        EXPECT_EQ(first[frame].y, second[frame].y) << "frame " << frame;
    }
    EXPECT_NE(first.front().y, first.back().y) << "the ball moved";
}

}  // namespace
}  // namespace linetest
