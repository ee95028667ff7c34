// The pizza's hints after a restart: the waiter, whose place is not saved, stands at the centre
// table after every start and so keeps the restaurant's left table shut until the counter bell
// calls him away. At each point (the cutter and the lift held; the centre table's bell rung
// before the end; the cooler box's nudge taken with the pizza cut) the app ends and starts again,
// the hint is the stand-in that sends the player to the counter bell (3037), and once the bell is
// rung as a player does the pizza's row is back; the rest of the script plays to the beach.

#include <string>

#include "../../KeptStateFixture.h"
#include "support/PlayWalk.h"

namespace daytownplay {
namespace {

// The counter's stand-in: ring the counter's bell to call the waiter there.
constexpr int COUNTER_STAND_IN = 3037;

// The counter's bell rung from the room's front wall, back in the room after it.
const std::string RING_COUNTER_BELL =
    "tap GameScene/layer/KarsunDaytime13_16/front/restaurant\nwait 1\n"
    "tap GameScene/layer/Restaurant13/front/counter\nwait 1\nexpect top Counter13\n"
    "tap GameScene/layer/Counter13/front/bell\nwait 1\ntap GameScene/layer/CounterBell13/front/touch\nwait 8\n"
    "expect top Counter13\nexpect visible GameScene/layer/Counter13/front/touch\n"
    "tap GameScene/footer/back\nwait 1\ntap GameScene/footer/back\nwait 1\nexpect top KarsunDaytime13_16\nstate\n";
// The centre table's bell rung from the room's front wall, back in the room after it.
const std::string RING_CENTRE_BELL =
    "tap GameScene/layer/KarsunDaytime13_16/front/restaurant\nwait 1\n"
    "tap GameScene/layer/Restaurant13/front/center\nwait 1\nexpect top TableCenterBell13\n"
    "tap GameScene/layer/TableCenterBell13/front/touch\nwait 8\nexpect top Restaurant13\n"
    "tap GameScene/footer/back\nwait 1\nexpect top KarsunDaytime13_16\n";
// The hint taken from the menu, its view and the menu closed again.
const std::string TAKE_HINT =
    "tap GameScene/header/ItemListLayer/itemList/menu\nwait 1\ntap GameScene/MenuLayer/hint\nwait 1\n"
    "tap GameScene/HintViewLayer/hintTexture/close\nwait 1\ntap GameScene/MenuLayer/close\nwait 1\n";

struct Point {
    const char* what;
    // Where the app ends: the script up to this line, then `last`.
    const char* cut;
    std::string last;
    // The hint before the end, and the row the counter bell brings back after the restart.
    int before;
    int row;
};

class WaiterRestartTest : public chapterplay::KeptStateTest, public ::testing::WithParamInterface<Point> {};

TEST_P(WaiterRestartTest, TheHintSendsThePlayerToTheCounterBellThenBackToThePizza) {
    const Point& point = GetParam();
    SCOPED_TRACE(point.what);
    startFrom("hotel_day_end");
    const std::string resume =
        "wait 12\ntap TitleScene/fade\nwait 10\nexpect top KarsunDaytime13_16\n"
        "expect visible GameScene/layer/KarsunDaytime13_16/front/waiter_center\nstate\n" + RING_COUNTER_BELL;
    const Halves halves = playWithRestart("day_town.txt", point.cut, resume, point.last + "state\n",
                                          {{}, COUNTER_STAND_IN});
    ASSERT_GE(halves.after.size(), 2u);
    EXPECT_EQ(halves.before.back().hint, point.before);
    EXPECT_EQ(halves.after[1].hint, point.row) << "the counter bell brings the pizza's row back";
    EXPECT_EQ(halves.after.back().top, "Opening5");
}

INSTANTIATE_TEST_SUITE_P(
    ThePizzasRows, WaiterRestartTest,
    ::testing::Values(
        Point{"the cutter and the lift held, the pizza not cut", "\n# The pizza at the restaurant's left table", "",
              3152, 3152},
        Point{"the centre table's bell rung before the end", "\n# The pizza at the restaurant's left table",
              RING_CENTRE_BELL, COUNTER_STAND_IN, 3152},
        Point{"the cooler box's nudge taken, the pizza cut", "\n# The cooler box by the elephant", TAKE_HINT, 3154,
              3154}),
    [](const auto& info) { return "point" + std::to_string(info.index); });

}  // namespace
}  // namespace daytownplay
