// The bonus stage from the shipped script scripts/play/evening.txt: from the tables the cleared
// story leaves (the kept state) it plays the three evening rooms with a clean log, the ten
// collectibles found one by one, the tenth ending the stage in the clear scene, whose reset makes
// it playable again, and the title's continue starting it afresh; it looks at each lock's clue
// before the lock.

#include <set>
#include <string>
#include <vector>

#include "../../KeptStateFixture.h"
#include "support/PlayWalk.h"

namespace eveningplay {
namespace {

using nighttown::runFile;
using nighttown::shipped;
using playwalk::Milestone;

const char* const SCRIPT = "evening.txt";
constexpr int FIRST_COLLECTIBLE = 1201;
constexpr int LAST_COLLECTIBLE = 1210;
constexpr int CLOSING_SEQUENCE = 2242;

using EveningWalkTest = chapterplay::KeptStateTest;

TEST_F(EveningWalkTest, FromTheClearedStoryTheStagePlaysToItsTenthCollectibleAndStartsAgain) {
    startFrom("story_cleared");
    const std::vector<Milestone> walk = playwalk::milestones(runFile(shipped(SCRIPT), writable.path()));
    ASSERT_GE(walk.size(), 50u);
    EXPECT_EQ(walk.front().top, "KarsunEvening21_24") << "the title's continue enters the evening town";

    // The collectibles are found one at a time, never lost; the clear scene follows the tenth.
    size_t cleared = 0;
    int found = 0;
    for (size_t n = 0; n < walk.size() && !cleared; ++n) {
        int now = 0;
        for (int item = FIRST_COLLECTIBLE; item <= LAST_COLLECTIBLE; ++item) now += walk[n].got.count(item) ? 1 : 0;
        if (walk[n].top == "ClearScene") {
            cleared = n;
            break;
        }
        EXPECT_GE(now, found) << "milestone " << n + 1 << ": a collectible lost";
        found = now;
    }
    ASSERT_NE(cleared, 0u) << "the stage ends in the clear scene";
    EXPECT_EQ(found, 9) << "nine collectibles before the milestone of the clear scene, the tenth ending the stage";
    const Milestone& before = walk[cleared - 1];
    EXPECT_TRUE(before.conditions.count(CLOSING_SEQUENCE)) << "the closing sequence played";
    EXPECT_TRUE(before.conditions.count(2245));
    // Every lock of the stage solved (the left bedside chest's gives the tenth collectible, so its
    // solve is the clear scene's own step).
    for (int condition : {2203, 2205, 2207, 2209, 2213, 2215, 2217, 2219, 2221, 2224, 2230})
        EXPECT_TRUE(before.conditions.count(condition)) << "c" << condition;

    // The clear scene's reset: the stage's conditions and items cleared, and the next start.
    const Milestone& reset = walk[cleared];
    EXPECT_TRUE(reset.conditions.count(2002));
    for (int condition : {2003, 2130, 2133, 2230, 2242}) EXPECT_FALSE(reset.conditions.count(condition)) << condition;
    for (int item = 1113; item <= 1162; ++item) {
        // The play scene marks these two got at every start of the stage.
        if (item != 1119 && item != 1136) {
            EXPECT_FALSE(reset.got.count(item)) << item << " reset";
        }
    }
    for (int item = FIRST_COLLECTIBLE; item <= LAST_COLLECTIBLE; ++item) EXPECT_FALSE(reset.got.count(item)) << item;
    const Milestone& again = walk.back();
    EXPECT_EQ(again.top, "KarsunEvening21_24") << "the stage starts again";
    EXPECT_TRUE(again.conditions.count(2003)) << "its how-to-move page shown again";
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
