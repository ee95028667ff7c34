// The story's end when the app ends inside it: beach.txt played up to the ring laid in the host's
// hand and on into the ending, the app ended at points through it (the ring fading in, the zoom,
// the screen black) and started again on what reached the disk. The ring is used and the story
// not yet cleared; the title's tap brings back the hand, whose ending plays again into the clear
// scene and its bonus notice, and the rest of the script plays to the title's panel of the
// cleared story, leaving on disk what the story's end leaves without a restart.

#include <string>

#include "../../KeptStateFixture.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "support/PlayWalk.h"

namespace beachplay {
namespace {

using playwalk::Milestone;

// The row asking for the ring in the hand: passed once the story is cleared.
constexpr int RING_HINT = 3228;

// The points are counted from the ring's use; the script's wait after the drop ends 0.3 s after it
// (a drop's use runs 0.7 s after the drag).
using EndingRestartTest = chapterplay::RestartPointTest;
using chapterplay::RestartPoint;

TEST_P(EndingRestartTest, TheNextStartPlaysTheEndingAgainIntoTheClearScene) {
    startFrom("day_town_end");
    // The title's tap: the play scene comes up on the hand, the ring laid in it again.
    const std::string resume = "wait 12\ntap TitleScene/fade\nwait 4\nexpect top Hand17\n"
                               "expect condition 2002 incomplete\nstate\n";
    const Halves halves = playWithRestartAtPoint("beach.txt", "\nexpect item 1102 used", resume);
    ASSERT_FALSE(halves.before.empty());
    ASSERT_FALSE(halves.after.empty());
    const Milestone& ended = halves.before.back();
    EXPECT_EQ(ended.top, "Hand17");
    EXPECT_TRUE(ended.used.count(ItemIds::RING)) << "the ring's use reached the disk at once";
    EXPECT_FALSE(ended.conditions.count(ConditionIds::STORY_CLEARED)) << "the clear scene records the story as cleared";
    // After the restart the hint is the story's last step, which the start plays by itself.
    EXPECT_EQ(halves.after.front().hint, RING_HINT);
    bool clearScene = false;
    for (const Milestone& m : halves.after)
        clearScene = clearScene || (m.top == "ClearScene" && m.conditions.count(ConditionIds::STORY_CLEARED));
    EXPECT_TRUE(clearScene) << "the ending leads into the clear scene, which clears the story";
    EXPECT_EQ(halves.after.back().top, "TitleScene");
    playwalk::expectKeptState(writable.path(), "story_cleared", {"bgm", "touch"});
}

INSTANTIATE_TEST_SUITE_P(ThroughTheEnding, EndingRestartTest,
                         ::testing::Values(RestartPoint{"0.3 s: the ring fading in", ""},
                                           RestartPoint{"1.8 s: the ring shown", "wait 1.5\n"},
                                           RestartPoint{"3.3 s: the zoom under the darkening", "wait 3\n"},
                                           RestartPoint{"6.3 s: the screen black", "wait 6\n"}),
                         chapterplay::pointName);

}  // namespace
}  // namespace beachplay
