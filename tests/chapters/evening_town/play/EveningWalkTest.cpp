// The bonus stage from the shipped script scripts/play/evening.txt: from the tables the cleared
// story leaves (the kept state) it plays the three evening rooms with a clean log, the ten
// collectibles found one by one, the tenth ending the stage in the clear scene, whose reset makes
// it playable again, and the title's continue starting it afresh, and leaves the kept state
// evening_end; it looks at each lock's clue before the lock, and at every milestone the hint the
// game would give is the row of the step the script does next, the stage's rows being its steps
// in row order (the order they are offered in, which their ids do not follow).

#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../ChapterWalks.h"
#include "../../KeptStateFixture.h"
#include "support/PlayWalk.h"

namespace eveningplay {
namespace {

using nighttown::runFile;
using nighttown::shipped;
using playwalk::Milestone;

const char* const SCRIPT = "evening.txt";

using EveningWalkTest = chapterplay::KeptStateTest;

// After a restart: the title's continue back into the evening town, facing its front wall; the
// first milestone of the second run.
const std::string ENTER_TOWN =
    "wait 12\ntap TitleScene/fade\nwait 2\ntap TitleScene/select/2\nwait 12\n"
    "expect top KarsunEvening21_24\nexpect condition 2003 complete\nstate\n";

TEST_F(EveningWalkTest, FromTheClearedStoryTheStagePlaysToItsTenthCollectibleAndStartsAgain) {
    startFrom("story_cleared");
    const std::vector<Milestone> walk = playwalk::milestones(runFile(shipped(SCRIPT), writable.path()));
    std::string record;
    chapterwalks::expectEvening(walk, record);
    RecordProperty("walk", record);
    std::cout << record;
    playwalk::expectKeptState(writable.path(), "evening_end");
}

// The app ends halfway through the stage, with the cardboard box's collectible just found, and
// comes back: the title's continue reopens the evening town without its how-to-move page, with
// the hint, the items and the conditions of the tables on disk, and the rest of the stage plays
// from there to the clear scene and the new start.
TEST_F(EveningWalkTest, AfterARestartMidStageTheRestOfTheStagePlaysOn) {
    startFrom("story_cleared");
    // The room comes back facing its front wall; the script went on from the left wall.
    const Halves halves =
        playWithRestart(SCRIPT, "\n# In the hotel: the printer prints", ENTER_TOWN + "tap GameScene/footer/left\nwait 1.5\n");
    ASSERT_FALSE(halves.before.empty());
    ASSERT_FALSE(halves.after.empty());
    EXPECT_TRUE(halves.before.back().got.count(1207)) << "the cardboard box's collectible";
    bool cleared = false;
    for (const Milestone& m : halves.after) cleared = cleared || m.top == "ClearScene";
    EXPECT_TRUE(cleared) << "the rest of the stage reaches the clear scene";
    EXPECT_EQ(halves.after.back().top, "KarsunEvening21_24");
}

// The app ends two seconds into the closing sequence (the hammock just cut, its hotel not yet
// shown) and comes back: the title's continue reopens the evening town; back on the beach the
// room starts the sequence by itself, its hotel shows the evening and leaves the player on the
// beach, and the rest of the stage plays on.
TEST_F(EveningWalkTest, AfterARestartDuringTheClosingSequenceTheBeachPlaysItAgainAndTheStageGoesOn) {
    startFrom("story_cleared");
    const Halves halves = playWithRestart(
        SCRIPT, "\nwait 18\nexpect condition 2242 complete", ENTER_TOWN +
            "tap GameScene/footer/right\nwait 1.5\ntap GameScene/footer/right\nwait 1.5\n"
            "tap GameScene/layer/KarsunEvening21_24/back/fence\nwait 1\nexpect top FenceView24\n"
            "tap GameScene/layer/FenceView24/front/fence\nwait 1\nexpect top FenceCenter24\n"
            "tap GameScene/layer/FenceCenter24/front/touch\nwait 4\nexpect top BeachEvening_29_33\n"
            "expect condition 2245 incomplete\nwait 16\nexpect condition 2245 complete\n"
            "expect top BeachEvening_29_33\ntap GameScene/footer/left\nwait 1.5\ntap GameScene/footer/left\nwait 1.5\n",
        "wait 2\nstate\n");
    ASSERT_FALSE(halves.before.empty());
    ASSERT_FALSE(halves.after.empty());
    EXPECT_TRUE(halves.before.back().conditions.count(2242)) << "the hammock cut before the app ended";
    EXPECT_FALSE(halves.before.back().conditions.count(2245)) << "its hotel not yet shown";
    EXPECT_EQ(halves.after.back().top, "KarsunEvening21_24") << "the stage played on to its new start";
}

// The app ends with the ninth collectible found and comes back: the tenth, in the left bedside
// chest, still ends the stage, once, in the clear scene.
TEST_F(EveningWalkTest, AfterARestartAtTheNinthCollectibleTheTenthStillEndsTheStageOnce) {
    startFrom("story_cleared");
    const Halves halves = playWithRestart(
        SCRIPT, "\ntap GameScene/layer/Bed26/front/blind", ENTER_TOWN +
            "tap GameScene/footer/right\nwait 1.5\ntap GameScene/layer/KarsunEvening21_24/right/iceShop\nwait 1\n"
            "tap GameScene/layer/IceShop22/front/beach\nwait 3\nexpect top HotelEvening25_28\n"
            "tap GameScene/footer/right\nwait 1.5\ntap GameScene/layer/HotelEvening25_28/right/bed\nwait 1\n"
            "expect top Bed26\n");
    ASSERT_FALSE(halves.before.empty());
    ASSERT_FALSE(halves.after.empty());
    int found = 0;
    for (int item = 1201; item <= 1210; ++item) found += halves.before.back().got.count(item) ? 1 : 0;
    EXPECT_EQ(found, 9);
    int clears = 0;
    for (const Milestone& m : halves.after) clears += m.top == "ClearScene" ? 1 : 0;
    EXPECT_EQ(clears, 1) << "the tenth ends the stage once";
    EXPECT_EQ(halves.after.back().top, "KarsunEvening21_24");
}

// Each lock of the stage is preceded by a look at its clue node: the script's own `expect
// visible` checks that the clue was on screen then.
TEST(EveningClueTest, TheScriptSeesEveryLocksClueBeforeOpeningIt) {
    const std::set<std::string> seen = playwalk::expectCluesBeforeLocks(playwalk::readFile(shipped(SCRIPT)));
    EXPECT_EQ(seen, (std::set<std::string>{"CounterJuice21", "SuitcaseYellowInput21", "BlueBoxMeter24",
                                           "SuitcaseMapInput22", "ToolboxInput23", "IceCone22", "CoolerBoxRedInput32",
                                           "GuitarCaseInput32", "TvBoardLeftInput25", "TvBoardRightInput25",
                                           "BedDrawerLeftInputTop26", "BedDrawerRightInputCenter26", "CottageInput30"}))
        << "every lock of the stage is played";
}

}  // namespace
}  // namespace eveningplay
