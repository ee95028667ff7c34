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
#include "support/PlayWalk.h"

namespace beachplay {
namespace {

using nighttown::runFile;
using nighttown::shipped;
using playwalk::Milestone;

const char* const SCRIPT = "beach.txt";
const char* const DAY_TOWN_END = "day_town_end";
const char* const STORY_CLEARED_STATE = "story_cleared";
constexpr int FIRST_HINT = 3170;
constexpr int LAST_HINT = 3228;
// The ring in the host's hand: the end of the story.
constexpr int STORY_CLEARED = 2002;
constexpr int RING = 1102;

class BeachWalkTest : public chapterplay::KeptStateTest {
protected:
    // The chapter's end and its hint walk; the walk recorded as the test's property.
    void expectChapterPlayed(const std::string& output) {
        const std::vector<Milestone> walk = playwalk::milestones(output);
        ASSERT_GE(walk.size(), 40u) << output;
        EXPECT_EQ(walk.front().top, "Opening5") << "the chapter starts with its opening";
        const Milestone& end = walk.back();
        EXPECT_EQ(end.top, "TitleScene") << "the clear scene leads back to the title";
        EXPECT_TRUE(end.conditions.count(STORY_CLEARED)) << "the story is cleared";
        EXPECT_TRUE(end.used.count(RING)) << "the ring in the host's hand";
        for (int condition : {2064, 2066, 2068, 2070, 2072, 2074, 2076, 2078, 2080, 2082})
            EXPECT_TRUE(end.conditions.count(condition)) << "c" << condition << ": every lock of the chapter solved";
        for (int condition : {2009, 2013, 2120}) EXPECT_TRUE(end.conditions.count(condition)) << "c" << condition;
        for (int item = 1085; item <= 1112; ++item) EXPECT_TRUE(end.used.count(item)) << item << " used up";

        const playwalk::Rows rows = playwalk::hintRows();
        playwalk::expectStepsInRowOrder(walk, rows, FIRST_HINT, LAST_HINT);
        std::ostringstream record;
        int previous = 0;
        for (size_t n = 0; n < walk.size(); ++n) {
            const Milestone& m = walk[n];
            SCOPED_TRACE("milestone " + std::to_string(n + 1) + " on " + m.top + ", hint " + std::to_string(m.hint));
            record << n + 1 << " " << m.top << ": hint " << m.hint;
            if (m.conditions.count(STORY_CLEARED)) {
                EXPECT_EQ(m.hint, 0) << "past the end of the story no hint is given";
                record << " (the story cleared)\n";
                continue;
            }
            if (!playwalk::offeredRow(walk, n, rows)) continue;
            EXPECT_GE(m.hint, previous) << "the hints follow the chapter's steps in order";
            previous = m.hint;
            playwalk::expectNextStep(walk, n, rows, FIRST_HINT, LAST_HINT, record);
        }
        RecordProperty("walk", record.str());
        std::cout << record.str();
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
    EXPECT_TRUE(halves.after.back().conditions.count(STORY_CLEARED));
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
