// The day town from the shipped script scripts/play/day_town.txt: from the tables the hotel by
// day leaves (the kept state, or the story so far played from a new game with the app restarted
// between the chapters) it plays to the beach with a clean log and leaves the kept state
// day_town_end, also when the app ends and comes back halfway; it looks at each lock's clue before
// the lock, and at every milestone (each `state` line) the hint the game would give is the row of
// the step the script does next, or the waiter's stand-in while he stands elsewhere, every row of
// the chapter being a step the script does, in row order.

#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../night_town/PlayScriptRun.h"
#include "../../KeptStateFixture.h"
#include "data/ItemIds.h"
#include "support/PlayWalk.h"
#include "../../ChapterWalks.h"

namespace daytownplay {
namespace {

using nighttown::runFile;
using nighttown::shipped;
using playwalk::Milestone;

const char* const SCRIPT = "day_town.txt";
const char* const HOTEL_DAY_END = "hotel_day_end";
const char* const DAY_TOWN_END = "day_town_end";

class DayTownWalkTest : public chapterplay::KeptStateTest {
protected:
    // The chapter's end and its hint walk; the walk recorded as the test's property.
    void expectChapterPlayed(const std::string& output) {
        std::string record;
        chapterwalks::expectDayTown(playwalk::milestones(output), record);
        RecordProperty("walk", record);
        std::cout << record;
    }
};

TEST_F(DayTownWalkTest, FromTheKeptHotelDayEndTheChapterPlaysToTheBeachAndLeavesTheKeptState) {
    startFrom(HOTEL_DAY_END);
    expectChapterPlayed(runFile(shipped(SCRIPT), writable.path()));
    // The tables of the writable folder are the kept start state of the beach.
    playwalk::expectKeptState(writable.path(), DAY_TOWN_END);
}

// The kept state, copied into a new data folder, starts the beach with its opening.
TEST_F(DayTownWalkTest, TheKeptStateStartsTheBeach) {
    startFrom(DAY_TOWN_END);
    const std::string script = writable.write("resume.txt", "wait 12\ntap TitleScene/fade\nwait 10\nexpect top Opening5\n"
                                                             "expect item 1082 used\nexpect condition 2128 incomplete\n");
    const std::string output = runFile(script, writable.path());
    EXPECT_NE(output.find("top layer: Opening5"), std::string::npos) << output;
}

// The story so far from a new game: the night town, the hotel at night, the hotel by day and the
// day town, each chapter's script a new run of the app on what the one before left on disk.
TEST_F(DayTownWalkTest, TheFourChaptersPlayFromANewGameAsOneStory) {
    playChapters({{"night_town.txt", "Opening2"}, {"hotel_night.txt", "Opening3"},
                  {"hotel_day.txt", "Opening4"}});
    if (HasFatalFailure()) return;
    expectChapterPlayed(runFile(shipped(SCRIPT), writable.path()));
    // The play scene keeps its touch count and writes it only when it saves: the count a run
    // leaves depends on where the runs before it ended.
    playwalk::expectKeptState(writable.path(), DAY_TOWN_END, {"bgm", "touch"});
}

// The app ends with the milk in the waiter's coffee and comes back: the room opens again without
// the opening, the hint is the same, and the tables on disk hold the progress; the waiter, kept
// in memory only, stands at the centre table again, so the player rings him back to the counter
// (without that the left table would still open his dish, not the pizza), and the rest of the
// chapter plays from there.
TEST_F(DayTownWalkTest, AfterARestartMidChapterTheWaiterIsBackAtTheCentreAndTheRestPlaysOn) {
    startFrom(HOTEL_DAY_END);
    const std::string resume =
        "wait 12\ntap TitleScene/fade\nwait 10\nexpect top KarsunDaytime13_16\nexpect condition 2114 complete\n"
        "state\n"
        "tap GameScene/layer/KarsunDaytime13_16/front/restaurant\nwait 1\n"
        "expect visible GameScene/layer/Restaurant13/front/waiter_center\n"
        "tap GameScene/layer/Restaurant13/front/counter\nwait 1\nexpect top Counter13\n"
        "expect hidden GameScene/layer/Counter13/front/touch\n"
        "tap GameScene/layer/Counter13/front/bell\nwait 1\ntap GameScene/layer/CounterBell13/front/touch\nwait 8\n"
        "expect top Counter13\nexpect visible GameScene/layer/Counter13/front/touch\n"
        "tap GameScene/footer/back\nwait 1\ntap GameScene/footer/back\nwait 1\n";
    const Halves halves = playWithRestart(SCRIPT, "\n# The guitarist's case", resume);
    ASSERT_FALSE(halves.before.empty());
    ASSERT_FALSE(halves.after.empty());
    EXPECT_TRUE(halves.before.back().used.count(1071)) << "cut after the milk went into the coffee";
    EXPECT_EQ(halves.after.back().top, "Opening5");
    EXPECT_TRUE(halves.after.back().used.count(ItemIds::NIPPER));
}

// Each lock of the chapter is preceded by a look at its clue node: the script's own `expect
// visible` checks that the clue was on screen then.
TEST(DayTownClueTest, TheScriptSeesEveryLocksClueBeforeOpeningIt) {
    const std::set<std::string> seen = playwalk::expectCluesBeforeLocks(playwalk::readFile(shipped(SCRIPT)));
    EXPECT_EQ(seen, (std::set<std::string>{"FenceBoxInput16", "SilverBagInput15", "SuitcaseYellowManInput14", "BikeInput16",
                                           "SuitcaseBenchInput15", "GuitarCaseInput13", "CoolerBoxInput14",
                                           "ToolboxInput15", "TrashInput14", "SuitcaseYellowInput14"}))
        << "every lock of the chapter is played";
}

}  // namespace
}  // namespace daytownplay
