// The hotel at night from the shipped script scripts/play/hotel_night.txt: from the tables the
// night town leaves (the kept state, and the night town's own script run just before it, as one
// story so far) it plays to the hotel by day with a clean log, also when the app ends and comes
// back halfway; it looks at each lock's clue before the lock, and at every milestone (each
// `state` line) the hint the game would give is the row of the step the script does next, every
// row of the chapter being a step the script does, in row order.

#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../night_town/PlayScriptRun.h"
#include "app/shell/ShellFixture.h"
#include "support/PlayWalk.h"
#include "../../ChapterWalks.h"

namespace hotelplay {
namespace {

using nighttown::runFile;
using nighttown::shipped;
using playwalk::Milestone;

const char* const SCRIPT = "hotel_night.txt";
const char* const NIGHT_TOWN_SCRIPT = "night_town.txt";
const char* const NIGHT_TOWN_END = "night_town_end";

class HotelNightWalkTest : public shelltest::ShellTest {
protected:
    // The chapter's end and its hint walk; the walk recorded as the test's property.
    void expectChapterPlayed(const std::string& output) {
        std::string record;
        chapterwalks::expectHotelNight(playwalk::milestones(output), record);
        RecordProperty("walk", record);
        std::cout << record;
    }
};

TEST_F(HotelNightWalkTest, FromTheKeptNightTownEndTheChapterPlaysToTheHotelByDay) {
    playwalk::copyKeptState(NIGHT_TOWN_END, writable.path());
    expectChapterPlayed(runFile(shipped(SCRIPT), writable.path()));
}

TEST_F(HotelNightWalkTest, TheNightTownAndTheHotelPlayBackToBackAsOneStory) {
    const std::vector<Milestone> town = playwalk::milestones(runFile(shipped(NIGHT_TOWN_SCRIPT), writable.path()));
    ASSERT_FALSE(town.empty());
    ASSERT_EQ(town.back().top, "Opening2") << "the night town ends on the hotel at night";
    // The app ends and comes back on what the night town left in the same data folder.
    expectChapterPlayed(runFile(shipped(SCRIPT), writable.path()));
}

// The app ends with the television just switched on and comes back: the play scene opens the
// room again without the opening, the room shows the television's game, the hint is the same,
// and the rest of the chapter plays from there.
TEST_F(HotelNightWalkTest, AfterARestartMidChapterTheRestOfTheScriptPlaysOn) {
    playwalk::copyKeptState(NIGHT_TOWN_END, writable.path());
    const std::string script = playwalk::readFile(shipped(SCRIPT));
    const size_t cut = script.find("\n# The line drawing on the lit screen");
    ASSERT_NE(cut, std::string::npos);
    const std::vector<Milestone> before =
        playwalk::milestones(runFile(writable.write("first.txt", script.substr(0, cut + 1)), writable.path()));
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(before.back().conditions.count(2100)) << "cut after the remote switched the television on";

    const std::string resume = "wait 12\ntap TitleScene/fade\nwait 10\nexpect top HotelNight5_8\n"
                               "expect visible GameScene/layer/HotelNight5_8/front/minigame\nstate\n";
    const std::vector<Milestone> after =
        playwalk::milestones(runFile(writable.write("rest.txt", resume + script.substr(cut + 1)), writable.path()));
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front().hint, before.back().hint) << "the hint survives the restart";
    EXPECT_EQ(after.front().conditions, before.back().conditions);
    EXPECT_EQ(after.back().top, "Opening3");
}

// Each lock of the chapter is preceded by a look at its clue node: the script's own `expect
// visible` checks that the clue was on screen then. The remote and the phone are examined items,
// opened with `open ITEM`.
TEST(HotelNightClueTest, TheScriptSeesEveryLocksClueBeforeOpeningIt) {
    const std::map<std::string, std::string> items = {{"Remocon", "open 1034\n"}, {"SmartPhone", "open 1043\n"}};
    const std::set<std::string> seen = playwalk::expectCluesBeforeLocks(playwalk::readFile(shipped(SCRIPT)), items);
    EXPECT_EQ(seen, (std::set<std::string>{"Remocon", "SmartPhone", "TvBoardLeftInput5", "SuitcaseManInput7", "DrawerClock6"}))
        << "every lock of the chapter is played";
}

}  // namespace
}  // namespace hotelplay
