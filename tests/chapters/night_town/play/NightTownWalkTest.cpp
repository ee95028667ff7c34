// The whole night town from the shipped script scripts/play/night_town.txt: it plays from a new
// game to the hotel at night with a clean log, leaves the tables kept as the next chapter's start
// state (which then opens the hotel at night), shows each lock's clue before the lock, and at
// every milestone (each `state` line) the hint the game would give is the row of the step the
// script does next: the rows' steps are done in the order of the rows.

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../PlayScriptRun.h"
#include "../../ChapterWalks.h"
#include "app/shell/ShellFixture.h"
#include "support/PlayWalk.h"

namespace nighttown {
namespace {

using NightTownWalkTest = shelltest::ShellTest;
using playwalk::HintCondition;
using playwalk::Milestone;
using playwalk::milestones;
using playwalk::readFile;

const char* const SCRIPT = "night_town.txt";

TEST_F(NightTownWalkTest, TheWholeChapterPlaysToTheHotelAtNightAndLeavesTheKeptState) {
    const std::string output = runFile(shipped(SCRIPT), writable.path());
    const std::vector<Milestone> walk = milestones(output);
    std::string record;
    chapterwalks::expectNightTown(walk, record);
    // The tables of the writable folder are the kept start state of the next chapter.
    playwalk::expectKeptState(writable.path(), "night_town_end");
    RecordProperty("walk", record);
    std::cout << record;
}

// The kept state, copied into a new data folder, starts the next chapter: the tap into the play
// scene opens the hotel at night with its opening.
TEST_F(NightTownWalkTest, TheKeptStateStartsTheHotelAtNight) {
    playwalk::copyKeptState("night_town_end", writable.path());
    const std::string script = writable.write("resume.txt", "wait 12\ntap TitleScene/fade\nwait 36\nexpect top Opening2\n"
                                                             "expect item 1032 used\nexpect condition 2084 incomplete\n");
    const std::string output = runFile(script, writable.path());
    EXPECT_NE(output.find("top layer: Opening2"), std::string::npos) << output;
}

// Each lock of the chapter opened in the script is preceded by a look at its clue node, and the
// script's own `expect visible` checks that the clue was on screen then.
TEST(NightTownClueTest, TheScriptSeesEveryLocksClueBeforeOpeningIt) {
    const std::set<std::string> seen = playwalk::expectCluesBeforeLocks(readFile(shipped(SCRIPT)));
    EXPECT_EQ(seen, (std::set<std::string>{"TutorialInput", "TrashInput2", "GuitarCaseInput2", "WoodBagInput3",
                                           "WhiteBoxInput4", "SuitcaseYellowInput1", "TableRightInput1", "Counter1",
                                           "CounterJuiceInput", "PianoInput2", "TuktukInput1"}))
        << "every lock of the chapter is played";
}

}  // namespace
}  // namespace nighttown
