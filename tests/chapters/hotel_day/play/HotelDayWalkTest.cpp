// The hotel by day from the shipped script scripts/play/hotel_day.txt: from the tables the hotel
// at night leaves (the kept state, or the story so far played from a new game with the app
// restarted between the chapters) it plays to the day town with a clean log and leaves the kept
// state hotel_day_end, also when the app ends and comes back halfway; it looks at each lock's
// clue before the lock, and at every milestone (each `state` line) the hint the game would give
// is the row of the step the script does next, every row of the chapter being a step the script
// does, in row order.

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

namespace hoteldayplay {
namespace {

using nighttown::runFile;
using nighttown::shipped;
using playwalk::Milestone;

const char* const SCRIPT = "hotel_day.txt";
const char* const HOTEL_NIGHT_END = "hotel_night_end";
const char* const HOTEL_DAY_END = "hotel_day_end";

class HotelDayWalkTest : public chapterplay::KeptStateTest {
protected:
    // The chapter's end and its hint walk; the walk recorded as the test's property.
    void expectChapterPlayed(const std::string& output) {
        std::string record;
        chapterwalks::expectHotelDay(playwalk::milestones(output), record);
        RecordProperty("walk", record);
        std::cout << record;
    }
};

TEST_F(HotelDayWalkTest, FromTheKeptHotelNightEndTheChapterPlaysToTheDayTownAndLeavesTheKeptState) {
    startFrom(HOTEL_NIGHT_END);
    expectChapterPlayed(runFile(shipped(SCRIPT), writable.path()));
    // The tables of the writable folder are the kept start state of the day town.
    playwalk::expectKeptState(writable.path(), HOTEL_DAY_END);
}

// The kept state, copied into a new data folder, starts the day town with its opening.
TEST_F(HotelDayWalkTest, TheKeptStateStartsTheDayTown) {
    startFrom(HOTEL_DAY_END);
    const std::string script = writable.write("resume.txt", "wait 12\ntap TitleScene/fade\nwait 36\nexpect top Opening4\n"
                                                             "expect item 1061 used\n");
    const std::string output = runFile(script, writable.path());
    EXPECT_NE(output.find("top layer: Opening4"), std::string::npos) << output;
}

// The story so far from a new game: the night town, the hotel at night and the hotel by day, each
// chapter's script a new run of the app on what the one before left on disk.
TEST_F(HotelDayWalkTest, TheThreeChaptersPlayFromANewGameAsOneStory) {
    const std::vector<Milestone> town = playwalk::milestones(runFile(shipped("night_town.txt"), writable.path()));
    ASSERT_FALSE(town.empty());
    ASSERT_EQ(town.back().top, "Opening2") << "the night town ends on the hotel at night";
    restartApp();
    const std::vector<Milestone> night = playwalk::milestones(runFile(shipped("hotel_night.txt"), writable.path()));
    ASSERT_FALSE(night.empty());
    ASSERT_EQ(night.back().top, "Opening3") << "the hotel at night ends on the hotel by day";
    restartApp();
    expectChapterPlayed(runFile(shipped(SCRIPT), writable.path()));
    // The play scene keeps its touch count and writes it only when it saves: the count a run
    // leaves depends on where the runs before it ended.
    playwalk::expectKeptState(writable.path(), HOTEL_DAY_END, {"bgm", "touch"});
}

// The app ends with both batteries in the clock and the man's watch seen, and comes back: the
// play scene opens the room again without the opening, the hint is the same, and the rest of the
// chapter plays from there.
TEST_F(HotelDayWalkTest, AfterARestartMidChapterTheRestOfTheScriptPlaysOn) {
    startFrom(HOTEL_NIGHT_END);
    // The room comes back facing its front wall; the script went on from the right wall.
    const Halves halves = playWithRestart(SCRIPT, "\n# The clock set to 7:15",
                                          "wait 12\ntap TitleScene/fade\nwait 10\nexpect top HotelDaytime9_12\n"
                                          "expect condition 2105 incomplete\nstate\ntap GameScene/footer/right\nwait 1.5\n");
    ASSERT_FALSE(halves.before.empty());
    ASSERT_FALSE(halves.after.empty());
    EXPECT_TRUE(halves.before.back().conditions.count(2134)) << "cut after both batteries went into the clock";
    EXPECT_EQ(halves.after.back().top, "Opening4");
    EXPECT_TRUE(halves.after.back().used.count(ItemIds::HANDSET));
}

// Each lock of the chapter is preceded by a look at its clue node: the script's own `expect
// visible` checks that the clue was on screen then. A view through the binoculars shows its
// file's map in the sight window beside the file's own pictures: there the clue is looked at
// under that window, after the file's root is seen.
TEST(HotelDayClueTest, TheScriptSeesEveryLocksClueBeforeOpeningIt) {
    const std::map<std::string, std::string> sightViews = {
        {"BlindLeft10", "GameScene/layer/BlindLeft10/front/scope\nexpect visible GameScene/layer/"}};
    const std::set<std::string> seen = playwalk::expectCluesBeforeLocks(playwalk::readFile(shipped(SCRIPT)), {}, sightViews);
    EXPECT_EQ(seen, (std::set<std::string>{"TvBoardRightInput9", "TvBoardCenterInput9", "Clock10", "WashbasinGlass12",
                                           "ToolboxInput11", "BedDrawerLeftInputTop10"}))
        << "every lock of the chapter is played";
}

}  // namespace
}  // namespace hoteldayplay
