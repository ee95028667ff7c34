// The pumped tire when the app ends inside the bus's departure: day_town.txt played up to the air
// pump used on the tire by the fence, the app ended at points of the 7.6 s before the bus stop
// records the departure (2115) and started again on what reached the disk. The pump's row (3132)
// is passed from the pump's use on, and the start records the departure, so the hint is the fence
// box, whose answer the bus's departure lets through; the rest of the script plays to the beach,
// leaving on disk what the chapter leaves without a restart.

#include <string>

#include "../../KeptStateFixture.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "support/PlayWalk.h"

namespace daytownplay {
namespace {

constexpr int PUMP_ROW = 3132;
// The fence box, from the clocks on the fence's sign.
constexpr int FENCE_BOX_ROW = 3133;

// The points are counted from the pump's use; the script's wait after the drop ends 0.3 s after
// it.
using BusRestartTest = chapterplay::RestartPointTest;
using chapterplay::RestartPoint;

TEST_P(BusRestartTest, TheStartRecordsTheDepartureAndTheChapterGoesOn) {
    startFrom("hotel_day_end");
    // Back in the room, facing its front wall: two turns left to the fence on the back wall.
    const std::string resume = "wait 12\ntap TitleScene/fade\nwait 10\nexpect top KarsunDaytime13_16\n"
                               "expect condition 2115 complete\nstate\n"
                               "tap GameScene/footer/left\nwait 1.5\ntap GameScene/footer/left\nwait 1.5\n"
                               "tap GameScene/layer/KarsunDaytime13_16/back/fence\nwait 1\nexpect top FenceView16\n"
                               "expect hidden GameScene/layer/FenceView16/front/bus\n";
    const Halves halves = playWithRestartAtPoint("day_town.txt", "\nwait 30\nexpect top FenceView16", resume,
                                                 {{ConditionIds::DAY_BUS_LEFT}, 0});
    ASSERT_FALSE(halves.before.empty());
    ASSERT_FALSE(halves.after.empty());
    const playwalk::Milestone& ended = halves.before.back();
    EXPECT_TRUE(ended.used.count(ItemIds::DAY_AIR_PUMP));
    EXPECT_FALSE(ended.conditions.count(ConditionIds::DAY_BUS_LEFT)) << "the bus stop records the departure 7.6 s in";
    EXPECT_EQ(ended.hint, FENCE_BOX_ROW) << "the pump's row passed from its use";
    EXPECT_EQ(halves.after.front().hint, FENCE_BOX_ROW);
    for (const playwalk::Milestone& m : halves.after) EXPECT_NE(m.hint, PUMP_ROW);
    EXPECT_EQ(halves.after.back().top, "Opening5");
    playwalk::expectKeptState(writable.path(), "day_town_end", {"bgm", "touch"});
}

INSTANTIATE_TEST_SUITE_P(BeforeTheBusLeaves, BusRestartTest,
                         ::testing::Values(RestartPoint{"0.3 s: the pump fading in", ""},
                                           RestartPoint{"3.3 s: the tire filling", "wait 3\n"},
                                           RestartPoint{"6.5 s: the fade to the bus stop", "wait 6.2\n"},
                                           RestartPoint{"7.2 s: the screen black", "wait 6.9\n"}),
                         chapterplay::pointName);

}  // namespace
}  // namespace daytownplay
