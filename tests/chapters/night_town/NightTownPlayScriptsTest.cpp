// The shipped play scripts of the night town's start, run through the host as
// `scripts/play.sh --script FILE` runs them: each must succeed and leave no error line.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "PlayScriptRun.h"
#include "app/shell/ShellFixture.h"
#include "chapters/night_town/KarsunNight1_4.h"
#include "chapters/night_town/TutorialSentence.h"

namespace nighttown {
namespace {

using NightTownPlayScriptsTest = shelltest::ShellTest;

// Plays a shipped script through runFile, which already fails the test on a bad exit code or an
// error line, then checks where the player ended up. The last state header is searched for, so an
// earlier dump in the same output cannot satisfy the check; the top layer must be named after it.
void runScript(const std::string& script, const std::string& writable) {
    const std::string text = runFile(shipped(script), writable);
    // Ended in the night town, on the room itself.
    const size_t state = text.rfind("--- state\n");
    // Has to stop here when no state was printed: with npos, the substr in the failure message
    // below would throw instead of reporting.
    ASSERT_NE(state, std::string::npos);
    EXPECT_NE(text.find("top layer: KarsunNight1_4", state), std::string::npos) << text.substr(state);
}

// The shipped tutorial script up to (not including) the line that starts with `marker`.
std::string tutorialUpTo(const std::string& marker) {
    // Reads the script as one string. A file that cannot be opened gives an empty text, which then
    // shows up as a missing marker below.
    std::ifstream file(shipped("night_town_tutorial.txt"));
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The leading newline ties the marker to the start of a line, so the same words inside a
    // comment or a longer command do not match. The first such line wins, and a marker on the
    // file's very first line would not be found.
    size_t at = text.find("\n" + marker);
    EXPECT_NE(at, std::string::npos) << marker;
    // The + 1 keeps the newline, so steps appended by the caller begin on their own line. When the
    // marker is missing, npos + 1 wraps to 0 and the result is empty: the failure is recorded, but
    // the caller still goes on with only its own steps.
    return text.substr(0, at + 1);
}

TEST_F(NightTownPlayScriptsTest, ANewGameWithTheTutorialDeclinedReachesTheRoom) {
    runScript("night_town_no_tutorial.txt", writable.path());
    // The host runs in this process, so the static counter can be read after the script ends. No
    // coach mark is left counted when the offer is declined.
    EXPECT_EQ(TutorialSentence::count, 0);
}

TEST_F(NightTownPlayScriptsTest, ANewGameThroughTheTutorialReachesTheRoom) {
    runScript("night_town_tutorial.txt", writable.path());
    EXPECT_EQ(TutorialSentence::count, 0) << "the door ended the tutorial";
}

// Branches the shipped walk does not take, each played on from one of its milestones.
TEST_F(NightTownPlayScriptsTest, TutorialBranchesOffTheShippedWalk) {
    // One branch: the shipped walk is cut before the line starting with `from`, `steps` are played
    // instead of the rest, and `stepAfter` is the coach mark counter expected at the end.
    struct Case {
        const char* name;
        const char* from;
        const char* steps;
        int stepAfter;
    };
    // The first case enters the same ten digits twice. Condition 2197 stays incomplete the first
    // time; after two back taps, mark 2 and mark 3, the second entry completes it, so the counter
    // ends at 3. The two cases that reach Opening1 expect 0, since leaving the tutorial resets the
    // counter.
    const Case cases[] = {
        {"the lock opened before the arrows' mark takes the answer but does not open, and asks for it again",
         "tap GameScene/footer/back",
         "tap GameScene/layer/TutorialBox/front/open\nwait 1\nexpect top TutorialInput\n"
         "tap GameScene/layer/TutorialInput/TutorialInput/front/1\n"
         "tap GameScene/layer/TutorialInput/TutorialInput/front/2\n"
         "tap GameScene/layer/TutorialInput/TutorialInput/front/2\n"
         "tap GameScene/layer/TutorialInput/TutorialInput/front/2\n"
         "tap GameScene/layer/TutorialInput/TutorialInput/front/2\n"
         "tap GameScene/layer/TutorialInput/TutorialInput/front/3\n"
         "tap GameScene/layer/TutorialInput/TutorialInput/front/3\n"
         "tap GameScene/layer/TutorialInput/TutorialInput/front/4\n"
         "tap GameScene/layer/TutorialInput/TutorialInput/front/4\n"
         "tap GameScene/layer/TutorialInput/TutorialInput/front/4\n"
         "wait 2\nexpect condition 2197 incomplete\nexpect top TutorialInput\n"
         "tap GameScene/footer/back\nwait 1\ntap GameScene/footer/back\nwait 3\n"
         "tap GameScene/TutorialSentence/2\nwait 1\n"
         "tap GameScene/layer/TutorialRoom/front/box\nwait 1\n"
         "tap GameScene/layer/TutorialBox/front/open\nwait 2.5\n"
         "tap GameScene/TutorialSentence/3\nwait 0.6\nexpect condition 2197 incomplete\n"
         "tap GameScene/layer/TutorialInput/TutorialInput/front/1\n"
         "tap GameScene/layer/TutorialInput/TutorialInput/front/2\n"
         "tap GameScene/layer/TutorialInput/TutorialInput/front/2\n"
         "tap GameScene/layer/TutorialInput/TutorialInput/front/2\n"
         "tap GameScene/layer/TutorialInput/TutorialInput/front/2\n"
         "tap GameScene/layer/TutorialInput/TutorialInput/front/3\n"
         "tap GameScene/layer/TutorialInput/TutorialInput/front/3\n"
         "tap GameScene/layer/TutorialInput/TutorialInput/front/4\n"
         "tap GameScene/layer/TutorialInput/TutorialInput/front/4\n"
         "tap GameScene/layer/TutorialInput/TutorialInput/front/4\n"
         "wait 2\nexpect condition 2197 complete\nexpect top TutorialBox\n",
         3},
        {"a reopened box shows closed and opens at once, its part shown until taken",
         "tap GameScene/layer/TutorialBox/front/item",
         "tap GameScene/footer/back\nwait 1\n"
         "tap GameScene/layer/TutorialRoom/front/box\nwait 1\nexpect top TutorialBox\n"
         "expect hidden GameScene/layer/TutorialBox/front/item\n"
         "tap GameScene/layer/TutorialBox/front/open\nwait 0.2\nexpect top TutorialBox\n"
         "expect visible GameScene/layer/TutorialBox/front/item\n"
         "tap GameScene/layer/TutorialBox/front/item\nwait 1\nexpect item 1163 got\n",
         4},
        {"the corn opened from the room also lands the player in the room",
         "# Steps 5 and 6:",
         "expect top TutorialBox\ntap GameScene/footer/back\nwait 1\n"
         "tap GameScene/layer/TutorialRoom/front/corn\nwait 1\nexpect top TutorialCorn\nwait 2\n"
         "tap GameScene/TutorialSentence/5\nwait 0.6\n"
         "drag-item 1165 GameScene/layer/TutorialCorn/front/obj\nwait 4\n"
         "expect item 1165 used\nexpect top TutorialRoom\n"
         "tap GameScene/layer/TutorialRoom/front/open\nwait 0.5\n"
         "tap GameScene/layer/TutorialRoom/front/open\nwait 6\nexpect top Opening1\n",
         0},
        {"the skip button at the combine step ends the tutorial",
         "# Step 4:",
         "wait 2.5\ntap GameScene/TutorialSentence/4\nwait 0.6\ntap GameScene/skip\nwait 7\n"
         "expect condition 2001 complete\nexpect top Opening1\n",
         0},
    };
    for (const Case& c : cases) {
        // All cases share one gtest test, so the fixture is cycled by hand. The first TearDown
        // pairs with the SetUp gtest already ran, and the last SetUp with the TearDown gtest runs
        // afterwards.
        SCOPED_TRACE(c.name);
        // A new game in a clean writable folder.
        TearDown();
        // Only the folder's contents go, because the same path is handed to the next run. Saved
        // progress from the previous case would otherwise carry over.
        for (const auto& entry : std::filesystem::directory_iterator(writable.path()))
            std::filesystem::remove_all(entry.path());
        SetUp();
        // Written after the clean-up above, which would delete it. The final state command makes
        // the host print the header checked below.
        const std::string file = writable.write("branch.txt", tutorialUpTo(c.from) + c.steps + "state\n");
        const std::string text = runFile(file, writable.path());
        EXPECT_NE(text.find("--- state"), std::string::npos);
        EXPECT_EQ(TutorialSentence::count, c.stepAfter);
    }
}

}  // namespace
}  // namespace nighttown
