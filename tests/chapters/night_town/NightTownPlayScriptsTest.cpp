// The shipped play scripts of the night town's start, run through the host as
// `scripts/play.sh --script FILE` runs them: each must succeed and leave no error line.

#include <sstream>
#include <string>

#include "HostRun.h"
#include "app/shell/ShellFixture.h"
#include "chapters/night_town/KarsunNight1_4.h"
#include "chapters/night_town/TutorialSentence.h"

namespace nighttown {
namespace {

using NightTownPlayScriptsTest = shelltest::ShellTest;

// Lines that tell of a fault, as the host's own clean-log check reads them. Missing pictures
// (none are shipped) and host lookups without a Java VM are expected headless.
bool isErrorLine(const std::string& line) {
    for (const char* mark : {": no node \"", "scene file not found", ": not JSON", "unknown field", "could not be created",
                             "not a field of", "\" is a ", "error", "Error", "failed", "エラー", "Driver: ",
                             "is not built", "no panel for"})
        if (line.find(mark) != std::string::npos) return true;
    return false;
}

void runScript(const std::string& script, const std::string& writable) {
    host::HostOptions options;
    options.dataFolder = writable;
    options.resourceRoot = TARNWICK_SOURCE_DIR;
    options.scriptFile = std::string(TARNWICK_SOURCE_DIR) + "/scripts/play/" + script;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(host::HostRun::run(options, TARNWICK_SOURCE_DIR, out, err), host::HostRun::OK) << err.str();
    EXPECT_EQ(err.str(), "");
    for (const std::string& line : engine::Log::lines()) EXPECT_FALSE(isErrorLine(line)) << line;
    // Ended in the night town, on the room itself.
    const std::string text = out.str();
    const size_t state = text.rfind("--- state\n");
    ASSERT_NE(state, std::string::npos);
    EXPECT_NE(text.find("top layer: KarsunNight1_4", state), std::string::npos) << text.substr(state);
}

TEST_F(NightTownPlayScriptsTest, ANewGameWithTheTutorialDeclinedReachesTheRoom) {
    runScript("night_town_no_tutorial.txt", writable.path());
    EXPECT_EQ(TutorialSentence::count, 0);
}

TEST_F(NightTownPlayScriptsTest, ANewGameThroughTheTutorialReachesTheRoom) {
#if __has_include("chapters/night_town/TutorialInput.h")
    runScript("night_town_tutorial.txt", writable.path());
    EXPECT_EQ(TutorialSentence::count, 0) << "the door ended the tutorial";
#else
    GTEST_SKIP() << "the tutorial box's bar lock is not in this tree";
#endif
}

}  // namespace
}  // namespace nighttown
