// The beach from the shipped script scripts/play/beach.txt: from the tables the day town leaves
// (the kept state, or the whole story played from a new game with the app restarted between the
// chapters) it plays to the end of the story, the clear scene and the title with a clean log and
// leaves the kept state story_cleared, from which the title's continue leads into the bonus stage; it
// looks at each lock's clue before the lock, and at every milestone (each `state` line) before
// the end the hint the game would give is the row of the step the script does next, every row of
// the chapter being a step the script does, in row order; past the end no hint is given.

#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../night_town/PlayScriptRun.h"
#include "../../KeptStateFixture.h"
#include "data/ConditionIds.h"
#include "support/PlayWalk.h"
#include "../../ChapterWalks.h"

namespace beachplay {
namespace {

using nighttown::runFile;
using nighttown::shipped;
using playwalk::Milestone;

const char* const SCRIPT = "beach.txt";
const char* const DAY_TOWN_END = "day_town_end";
const char* const STORY_CLEARED_STATE = "story_cleared";

class BeachWalkTest : public chapterplay::KeptStateTest {
protected:
    // The chapter's end and its hint walk; the walk recorded as the test's property.
    void expectChapterPlayed(const std::string& output) {
        std::string record;
        chapterwalks::expectBeach(playwalk::milestones(output), record);
        RecordProperty("walk", record);
        std::cout << record;
    }
};

TEST_F(BeachWalkTest, FromTheKeptDayTownEndTheStoryPlaysToItsEndAndLeavesTheKeptState) {
    startFrom(DAY_TOWN_END);
    expectChapterPlayed(runFile(shipped(SCRIPT), writable.path()));
    playwalk::expectKeptState(writable.path(), STORY_CLEARED_STATE);
}

// The kept state, copied into a new data folder, shows the title's panel of the cleared story,
// whose continue leads into the evening town.
TEST_F(BeachWalkTest, TheKeptStateContinuesIntoTheBonusStage) {
    startFrom(STORY_CLEARED_STATE);
    const std::string script = writable.write(
        "resume.txt", "wait 12\ntap TitleScene/fade\nwait 2\nexpect visible TitleScene/select/2\n"
                      "tap TitleScene/select/2\nwait 12\nexpect top KarsunEvening21_24\nexpect condition 2002 complete\n");
    const std::string output = runFile(script, writable.path());
    EXPECT_NE(output.find("top layer: KarsunEvening21_24"), std::string::npos) << output;
}

// The whole story from a new game: the night town, the hotel at night, the hotel by day, the day
// town and the beach, each chapter's script a new run of the app on what the one before left.
TEST_F(BeachWalkTest, TheFiveChaptersPlayFromANewGameToTheEndOfTheStory) {
    playChapters({{"night_town.txt", "Opening2"}, {"hotel_night.txt", "Opening3"},
                  {"hotel_day.txt", "Opening4"}, {"day_town.txt", "Opening5"}});
    if (HasFatalFailure()) return;
    expectChapterPlayed(runFile(shipped(SCRIPT), writable.path()));
    playwalk::expectKeptState(writable.path(), STORY_CLEARED_STATE, {"bgm", "touch"});
}

// The app ends once the dolphins' order has been seen through the binoculars and comes back: the
// room opens again without the opening, the hint, the items and the conditions are those of the
// tables on disk, and the rest of the story plays from there to the title.
TEST_F(BeachWalkTest, AfterARestartMidChapterTheRestOfTheStoryPlaysOn) {
    startFrom(DAY_TOWN_END);
    // The room comes back facing its front wall; the script went on from the left wall.
    const Halves halves = playWithRestart(SCRIPT, "\n# The guitar case at the bar",
                                          "wait 12\ntap TitleScene/fade\nwait 10\nexpect top Beach17_20\n"
                                          "expect condition 2128 complete\nstate\ntap GameScene/footer/left\nwait 1.5\n");
    ASSERT_FALSE(halves.before.empty());
    ASSERT_FALSE(halves.after.empty());
    EXPECT_TRUE(halves.before.back().got.count(1105)) << "cut with the binoculars in the bar";
    EXPECT_EQ(halves.after.back().top, "TitleScene");
    EXPECT_TRUE(halves.after.back().conditions.count(ConditionIds::STORY_CLEARED));
}

// Each lock of the chapter is preceded by a look at its clue node: the script's own `expect
// visible` checks that the clue was on screen then.
TEST(BeachClueTest, TheScriptSeesEveryLocksClueBeforeOpeningIt) {
    const std::set<std::string> seen = playwalk::expectCluesBeforeLocks(playwalk::readFile(shipped(SCRIPT)));
    EXPECT_EQ(seen, (std::set<std::string>{"SantaBagInput17", "SuitcaseDiverInput20", "SuitcaseVenueInput17",
                                           "CoolerBoxRedInput20", "CameraManBagInput19", "GuitarCaseInput20",
                                           "RadioInput20", "CoolerBoxInput19", "ToolboxSandInput17", "BoatBoxInput18"}))
        << "every lock of the chapter is played";
}

}  // namespace
}  // namespace beachplay
