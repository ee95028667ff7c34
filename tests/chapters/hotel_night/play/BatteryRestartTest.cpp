// The remote's second battery when the app ends right after it: hotel_night.txt played up to the
// second battery dragged onto the remote in the item close-up, the app ended at points of the
// 1.5 s in which the cover closes and started again on what reached the disk. The batteries are
// recorded as in (2129) with the battery's use, so after the restart the hint is the remote's
// keys, not its batteries; the remote opened again shows its keypad at the first tap, and the rest
// of the script plays to the hotel by day, leaving on disk what the chapter leaves without a
// restart.

#include <algorithm>
#include <string>
#include <vector>

#include "../../KeptStateFixture.h"
#include "data/ConditionIds.h"
#include "support/PlayWalk.h"

namespace hotelplay {
namespace {

// The remote's rows: the batteries (3077, 3078), then its keys (3079, 3080).
constexpr int NO_BATTERIES = 3077;
constexpr int BATTERIES = 3078;
constexpr int KEYS = 3079;

// The points are counted from the second battery's use, 0.7 s after its drag.
using BatteryRestartTest = chapterplay::RestartPointTest;
using chapterplay::RestartPoint;

TEST_P(BatteryRestartTest, TheBatteriesStayInAndTheHintMovesOnToTheKeys) {
    startFrom("night_town_end");
    // Back in the room: the remote opened in the item close-up again.
    const std::string resume = "wait 12\ntap TitleScene/fade\nwait 10\nexpect top HotelNight5_8\nstate\n"
                               "open 1034\nwait 0.5\n";
    const Halves halves = playWithRestartAtPoint("hotel_night.txt", "\nwait 3\nexpect condition 2129 complete", resume);
    ASSERT_FALSE(halves.before.empty());
    ASSERT_FALSE(halves.after.empty());
    const playwalk::Milestone& ended = halves.before.back();
    EXPECT_TRUE(ended.used.count(1035) && ended.used.count(1036));
    EXPECT_TRUE(ended.conditions.count(ConditionIds::REMOCON_BATTERIES_IN)) << "recorded with the second battery's use";
    EXPECT_EQ(halves.after.front().hint, KEYS);
    for (const playwalk::Milestone& m : halves.after) {
        EXPECT_NE(m.hint, NO_BATTERIES);
        EXPECT_NE(m.hint, BATTERIES);
    }
    EXPECT_EQ(halves.after.back().top, "Opening3");
    playwalk::expectKeptState(writable.path(), "hotel_night_end", {"bgm", "touch"});
}

INSTANTIATE_TEST_SUITE_P(WhileTheCoverCloses, BatteryRestartTest,
                         ::testing::Values(RestartPoint{"0.1 s after the use: the battery fading in", "wait 0.8\n"},
                                           RestartPoint{"1.0 s: the battery in", "wait 1.7\n"},
                                           RestartPoint{"1.4 s: the cover about to close", "wait 2.1\n"}),
                         chapterplay::pointName);

// Both batteries used while their condition is missing (the app ended between the item table's
// save and the condition table's, both in the frame of the battery's use): the next start records
// it, and the hint is the remote's keys.
using BatteryStartTest = chapterplay::KeptStateTest;

TEST_F(BatteryStartTest, BothBatteriesUsedWithoutTheirConditionAreRecordedAtTheNextStart) {
    startFrom("night_town_end");
    const std::string text = playwalk::readFile(nighttown::shipped("hotel_night.txt"));
    const size_t cut = text.find("\nwait 3\nexpect condition 2129 complete");
    ASSERT_NE(cut, std::string::npos);
    nighttown::runFile(writable.write("first.txt", text.substr(0, cut + 1) + "wait 3\n"), writable.path());
    std::string conditions = playwalk::readFile(writable.path() + "/Condition.csv");
    const size_t row = conditions.find("\n2129,1\n");
    ASSERT_NE(row, std::string::npos);
    conditions.replace(row, 8, "\n2129,0\n");
    writable.write("Condition.csv", conditions);
    restartApp();
    const std::vector<playwalk::Milestone> after = playwalk::milestones(nighttown::runFile(
        writable.write("rest.txt", "wait 12\ntap TitleScene/fade\nwait 10\nexpect top HotelNight5_8\nstate\n"),
        writable.path()));
    ASSERT_FALSE(after.empty());
    EXPECT_TRUE(after.front().conditions.count(ConditionIds::REMOCON_BATTERIES_IN));
    EXPECT_EQ(after.front().hint, KEYS);
    const std::vector<std::string> saved = playwalk::tableRows(writable.path() + "/Condition.csv");
    EXPECT_NE(std::find(saved.begin(), saved.end(), "2129,1"), saved.end()) << "saved by the start";
}

}  // namespace
}  // namespace hotelplay
