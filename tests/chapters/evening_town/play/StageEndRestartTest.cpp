// The bonus stage's end when the app ends inside it: evening.txt played up to the tenth
// collectible taken from the left bedside chest (recorded 0.35 s after the tap), the app ended at
// points of the 2.5 s before the clear scene and started again on what reached the disk. All ten
// are found; the title's continue opens the evening town, which ends the stage by itself into the
// clear scene, whose reset makes the stage playable again, and the rest of the script plays to
// the stage's new start, leaving on disk what the stage's end leaves without a restart.

#include <string>

#include "../../KeptStateFixture.h"
#include "support/PlayWalk.h"

namespace eveningplay {
namespace {

using playwalk::Milestone;

// The stage's first step, offered again once the clear scene has reset it.
constexpr int FIRST_STEP = 3229;

// The points are counted from the tap on the tenth collectible.
using StageEndRestartTest = chapterplay::RestartPointTest;
using chapterplay::RestartPoint;

TEST_P(StageEndRestartTest, TheNextStartEndsTheStageIntoTheClearScene) {
    startFrom("story_cleared");
    const std::string resume = "wait 12\ntap TitleScene/fade\nwait 2\ntap TitleScene/select/2\nwait 4\n"
                               "expect top KarsunEvening21_24\nstate\n";
    const Halves halves = playWithRestartAtPoint("evening.txt", "\nwait 8\nstate\n# The tenth collectible", resume);
    ASSERT_FALSE(halves.before.empty());
    ASSERT_FALSE(halves.after.empty());
    int found = 0;
    for (int item = 1201; item <= 1210; ++item) found += halves.before.back().got.count(item) ? 1 : 0;
    EXPECT_EQ(found, 10) << "the tenth reached the disk at once";
    EXPECT_NE(halves.before.back().top, "ClearScene");
    int clears = 0;
    for (const Milestone& m : halves.after) clears += m.top == "ClearScene" ? 1 : 0;
    EXPECT_GE(clears, 1) << "the start ends the stage into the clear scene";
    EXPECT_EQ(halves.after.back().top, "KarsunEvening21_24");
    EXPECT_EQ(halves.after.back().hint, FIRST_STEP) << "the stage starts again from its first step";
    playwalk::expectKeptState(writable.path(), "evening_end", {"bgm", "touch"});
}

INSTANTIATE_TEST_SUITE_P(BeforeTheClearScene, StageEndRestartTest,
                         ::testing::Values(RestartPoint{"0.5 s: the collectible's close-up open", "wait 0.5\n"},
                                           RestartPoint{"1.5 s: the input blocked", "wait 1.5\n"},
                                           RestartPoint{"2.7 s: the music fading", "wait 2.7\n"}),
                         chapterplay::pointName);

}  // namespace
}  // namespace eveningplay
