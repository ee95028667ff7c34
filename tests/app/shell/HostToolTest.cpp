// The host as a tester's tool: the writable folder it is given, script input it cannot carry out
// (no regular file, too large, points off the screen, a huge line echoed), the checks and the
// state of a script, quiet output and the log file, and res/ found from a build folder outside
// the source tree.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "HostRun.h"
#include "HostState.h"
#include "PlayScript.h"
#include "ShellFixture.h"

using namespace shelltest;

namespace {

struct Output {
    int code = 0;
    std::string out;
    std::string err;
};

int countLines(const std::string& text, const std::string& line) {
    std::istringstream in(text);
    int n = 0;
    for (std::string l; std::getline(in, l);) n += l == line ? 1 : 0;
    return n;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

class HostToolTest : public ShellTest {
protected:
    Output run(host::HostOptions options) {
        if (options.dataFolder.empty()) options.dataFolder = writable.path();
        options.resourceRoot = TARNWICK_SOURCE_DIR;
        std::ostringstream out;
        std::ostringstream err;
        Output result;
        result.code = host::HostRun::run(options, TARNWICK_SOURCE_DIR, out, err);
        result.out = out.str();
        result.err = err.str();
        return result;
    }
    Output runScript(const std::string& script) {
        host::HostOptions options;
        options.scriptFile = writable.write("script.txt", script);
        return run(options);
    }
    static int shell(const std::string& command) {
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// A relative folder was written through the resource root's search and never read back: the
// second run must find what the first one saved, on the disk.
TEST_F(HostToolTest, RelativeDataFolderIsReadBackByTheNextRun) {
    const std::string exe = TARNWICK_HOST_EXECUTABLE;
    const std::string cd = "cd '" + writable.path() + "' && ";
    const std::string check = writable.write("check.txt", "expect condition 2001 complete\nwait 4\nexpect top TitleScene\n");
    const std::string quiet = " >/dev/null 2>&1";
    // The default run answers the tutorial offer No, which completes 2001.
    ASSERT_EQ(shell(cd + exe + " --data saves" + quiet), 0);
    const std::string saved = readFile(writable.path() + "saves/Condition.csv");
    ASSERT_NE(saved.find("\n2001,"), std::string::npos) << "nothing saved in the relative folder";
    EXPECT_EQ(saved.find("\n2001,0"), std::string::npos) << saved.substr(0, 200);
    EXPECT_EQ(shell(cd + exe + " --data saves --script " + check + quiet), 0) << "the saves were not read back";
    // Another relative spelling of the same folder reads the same saves.
    EXPECT_EQ(shell(cd + "mkdir -p sub && cd sub && " + exe + " --data ../saves/ --script " + check + quiet), 0);
}

TEST_F(HostToolTest, DataFolderThatCannotBeUsedEndsTheRun) {
    const std::string file = writable.write("taken", "x");
    struct Case {
        std::string folder;
        std::string message;
    };
    std::vector<Case> cases = {
        {file, "the data folder " + file + " is not a folder"},
        {file + "/inner", "cannot make the data folder " + file + "/inner"},
        // Not writable even for root.
        {"/proc", "cannot write in the data folder /proc"},
    };
    if (geteuid() != 0) {
        const std::string locked = writable.path() + "locked";
        std::filesystem::create_directory(locked);
        chmod(locked.c_str(), 0500);
        cases.push_back({locked, "cannot write in the data folder " + locked});
    }
    for (const Case& c : cases) {
        host::HostOptions options;
        options.dataFolder = c.folder;
        const Output result = run(options);
        EXPECT_EQ(result.code, host::HostRun::USAGE_ERROR) << c.folder;
        EXPECT_NE(result.err.find("tarnwick: " + c.message), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("; use --data DIR"), std::string::npos) << result.err;
        // Nothing was played unsaved.
        EXPECT_EQ(result.out.find("--- running scene"), std::string::npos) << c.folder;
        EXPECT_EQ(mainLayer(), nullptr) << c.folder;
    }
    EXPECT_EQ(shell(std::string(TARNWICK_HOST_EXECUTABLE) + " --data " + file + " >/dev/null 2>&1"), 2);
}

TEST_F(HostToolTest, ScriptThatIsAFolderIsAnError) {
    host::HostOptions options;
    options.scriptFile = writable.path() + "scripts";
    std::filesystem::create_directory(options.scriptFile);
    const Output result = run(options);
    EXPECT_EQ(result.code, host::HostRun::SCRIPT_ERROR);
    EXPECT_NE(result.err.find("the script " + options.scriptFile + " is a folder, not a file"), std::string::npos)
        << result.err;
    options.scriptFile = writable.path() + "absent.txt";
    EXPECT_EQ(run(options).code, host::HostRun::SCRIPT_ERROR);
}

// A script that never ends (a device), that waits for a writer (a pipe) or that would be read
// whole into memory past the limit is refused before anything is read or played.
TEST_F(HostToolTest, ScriptThatIsNoRegularFileOrTooLargeIsRefusedUnread) {
    const std::string fifo = writable.path() + "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = writable.path() + "large.txt";
    {
        std::ofstream file(large);
        file << "wait 1\n";
    }
    // Sparse: one byte past the limit without writing it.
    std::filesystem::resize_file(large, host::PlayScript::MAX_SCRIPT_BYTES + 1);
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {"/dev/zero", "the script /dev/zero is not a regular file (a device, a pipe or a socket)"},
        {fifo, "the script " + fifo + " is not a regular file (a device, a pipe or a socket)"},
        {large, "the script " + large + " has " + std::to_string(host::PlayScript::MAX_SCRIPT_BYTES + 1) +
                    " bytes, more than the " + std::to_string(host::PlayScript::MAX_SCRIPT_BYTES) + " a script may have"},
    };
    for (const Case& c : cases) {
        host::HostOptions options;
        options.scriptFile = c.script;
        const Output result = run(options);
        EXPECT_EQ(result.code, host::HostRun::SCRIPT_ERROR) << c.script;
        EXPECT_NE(result.err.find("tarnwick: " + c.message), std::string::npos) << result.err;
        EXPECT_EQ(result.out.find("--- running scene"), std::string::npos) << "nothing played for " << c.script;
    }
}

// "--data ''" from a shell would have played on the player's own default folder.
TEST_F(HostToolTest, EmptyDataFolderIsRefusedAndTheDefaultFolderLeftAlone) {
    const std::string home = writable.path() + "xdg";
    const std::string err = writable.path() + "err.txt";
    EXPECT_EQ(shell("XDG_DATA_HOME='" + home + "' " + std::string(TARNWICK_HOST_EXECUTABLE) + " --data '' 2>'" + err +
                    "' >/dev/null"),
              host::HostRun::USAGE_ERROR);
    EXPECT_NE(readFile(err).find("tarnwick: --data needs a value, not \"\""), std::string::npos) << readFile(err);
    EXPECT_FALSE(std::filesystem::exists(home)) << "the default data folder was made";
}

// A 10 MB line in an error: the error and the driver's log line about it are cut, not printed
// whole (twice, in the driver's message).
TEST_F(HostToolTest, AnErrorEchoingAHugeLineIsCut) {
    const std::string huge(10'000'000, 'x');
    const Output tapped = runScript("wait 1\ntap TitleScene/" + huge + "\n");
    EXPECT_EQ(tapped.code, host::HostRun::SCRIPT_ERROR);
    EXPECT_LT(tapped.err.size(), 4096u);
    EXPECT_NE(tapped.err.find("script.txt: line 2: "), std::string::npos) << tapped.err.substr(0, 300);
    EXPECT_NE(tapped.err.find(" more bytes cut]"), std::string::npos);
    EXPECT_LT(tapped.out.size(), 1'000'000u) << "the log printed the driver's line whole";

    TearDown();
    SetUp();
    const Output unknown = runScript("jump" + huge + "\n");
    EXPECT_EQ(unknown.code, host::HostRun::SCRIPT_ERROR);
    EXPECT_LT(unknown.err.size(), 4096u);
    EXPECT_NE(unknown.err.find("line 1: unknown command \"jump"), std::string::npos) << unknown.err.substr(0, 300);
}

// A point worked out from a node, beside it, must still be one a finger can touch.
TEST_F(HostToolTest, APointBesideANodeOffTheScreenStopsTheScript) {
    const Output stroke = runScript("wait 12\nstroke TitleScene/fade TitleScene/fade@0,1385\n");
    EXPECT_EQ(stroke.code, host::HostRun::SCRIPT_ERROR);
    EXPECT_NE(stroke.err.find("script.txt: line 2: the point ("), std::string::npos) << stroke.err;
    EXPECT_NE(stroke.err.find(") from \"TitleScene/fade\" lies off the screen"), std::string::npos) << stroke.err;

    TearDown();
    SetUp();
    const Output drag = runScript("wait 12\ndrag-path TitleScene/fade TitleScene/fade -640 0\n");
    EXPECT_EQ(drag.code, host::HostRun::SCRIPT_ERROR);
    EXPECT_NE(drag.err.find(") from \"TitleScene/fade\" lies off the screen"), std::string::npos) << drag.err;
}

TEST_F(HostToolTest, ChecksPassOnTheRunningGameAndStateIsPrinted) {
    // Saved by an earlier run: the host reads it from the disk.
    std::string items = readFile(std::string(TARNWICK_SOURCE_DIR) + "/res/CsvData/Item.csv");
    const size_t row = items.find("\n1032,0,0\n");
    ASSERT_NE(row, std::string::npos);
    items.replace(row, 10, "\n1032,1,0\n");
    writable.write("Item.csv", items);
    const Output result = runScript(
        "wait 12\n"
        "expect top TitleScene\n"
        "expect visible TitleScene/fade\n"
        "expect hidden TitleScene/restart/title\n"
        "expect condition 2001 incomplete\n"
        "expect item 1032 held\n"
        "expect item 1032 got\n"
        "expect item 1032 not used\n"
        "expect item 1001 not got\n"
        "state\n");
    EXPECT_EQ(result.code, host::HostRun::OK) << result.err;
    const std::string state =
        "--- state\nscene: title\ntop layer: TitleScene\nitems held: 1032\nitems used: none\nconditions done: none\nhint: none\n";
    // Once from the script, once at the end.
    size_t first = result.out.find(state);
    ASSERT_NE(first, std::string::npos) << result.out;
    EXPECT_NE(result.out.find(state, first + 1), std::string::npos);
    EXPECT_LT(first, result.out.find("--- running scene"));
}

TEST_F(HostToolTest, FailedChecksStopTheScriptWithWhatWasFound) {
    struct Case {
        const char* check;
        const char* message;
    };
    const Case cases[] = {
        {"expect top GameScene", "expected the top layer GameScene, it is TitleScene"},
        {"expect condition 2001 complete", "expected condition 2001 complete, it is incomplete"},
        {"expect condition 9999 incomplete", "condition 9999 is not in the condition table"},
        {"expect item 1001 got", "expected item 1001 got, it is not got and not used"},
        {"expect item 1001 held", "expected item 1001 held, it is not got and not used"},
        {"expect item 5 not got", "item 5 is not in the item table"},
        {"expect hidden TitleScene/fade", "expected \"TitleScene/fade\" hidden, it is visible"},
        {"expect visible TitleScene/restart/title",
         "expected \"TitleScene/restart/title\" visible, it is hidden (\"TitleScene/restart\" is hidden)"},
        {"expect visible TitleScene/nothing", "no node at \"TitleScene/nothing\""},
        {"expect hidden TitleScene/nothing", "no node at \"TitleScene/nothing\""},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        const Output result = runScript(std::string("wait 12\n") + c.check + "\ndump\n");
        EXPECT_EQ(result.code, host::HostRun::SCRIPT_ERROR) << c.check;
        EXPECT_NE(result.err.find("script.txt: line 2: " + std::string(c.message)), std::string::npos) << result.err;
        // Stopped there: the dump of line 3 never came, only the closing tree.
        EXPECT_EQ(countLines(result.out, "--- running scene"), 1) << c.check;
        EXPECT_GT(result.out.find(" tag="), result.out.find("--- running scene")) << c.check;
    }
}

// A quiet run prints the host's own lines, the state and errors; the log file gets it all. The
// reward poll's failed host call, every half second without a VM, comes once with its count.
TEST_F(HostToolTest, QuietRunLogFileAndRepeatedHostCallsCollapsed) {
    const std::string poll = "JniBridge: no Java VM for tarnwick/host/HostAds.isFinishRewardedVideoAd()Z";
    host::HostOptions options;
    options.quiet = true;
    options.logFile = writable.path() + "run.log";
    const Output quiet = run(options);
    ASSERT_EQ(quiet.code, host::HostRun::OK) << quiet.err;
    EXPECT_NE(quiet.out.find("tarnwick: tap on the title\n"), std::string::npos);
    EXPECT_NE(quiet.out.find("--- state\nscene: play\n"), std::string::npos) << quiet.out;
    EXPECT_NE(quiet.out.find("conditions done: 2001"), std::string::npos) << quiet.out;
    EXPECT_EQ(quiet.out.find("update 0"), std::string::npos) << "the game's log in a quiet run";
    EXPECT_EQ(quiet.out.find("JniBridge"), std::string::npos);
    EXPECT_EQ(quiet.out.find("--- running scene"), std::string::npos);

    const std::string log = readFile(options.logFile);
    for (const char* part : {"\nupdate 0\n", "\ntarnwick: tap on the title\n", "--- running scene\nScene", "--- state\n"})
        EXPECT_NE(log.find(part), std::string::npos) << part;
    EXPECT_EQ(countLines(log, poll), 1);
    const size_t count = log.find(poll + " (");
    ASSERT_NE(count, std::string::npos);
    EXPECT_GT(std::atoi(log.c_str() + count + poll.size() + 2), 5) << log.substr(count, 120);

    TearDown();
    SetUp();
    const Output loud = run(host::HostOptions());
    ASSERT_EQ(loud.code, host::HostRun::OK) << loud.err;
    EXPECT_NE(loud.out.find("\nupdate 0\n"), std::string::npos);
    EXPECT_EQ(countLines(loud.out, poll), 1);
    EXPECT_NE(loud.out.find(poll + " ("), std::string::npos);
    EXPECT_GT(engine::Log::count(poll), 5u) << "the engine's own log keeps every line";
}

TEST_F(HostToolTest, LogFileThatCannotBeWrittenIsABadCommandLine) {
    host::HostOptions options;
    options.logFile = writable.write("taken", "x") + "/run.log";
    const Output result = run(options);
    EXPECT_EQ(result.code, host::HostRun::USAGE_ERROR);
    EXPECT_NE(result.err.find("tarnwick: cannot write the log file " + options.logFile), std::string::npos) << result.err;
}

// An executable in a build folder outside the source tree finds no res/ above it: the tree it was
// built from holds them.
TEST_F(HostToolTest, ResourcesAreFoundFromABuildFolderOutsideTheTree) {
    host::HostOptions options;
    EXPECT_EQ(host::HostRun::resourceRootFor(options, "/"), std::string(TARNWICK_SOURCE_DIR));
    EXPECT_EQ(host::HostRun::resourceRootFor(options, std::string(TARNWICK_SOURCE_DIR) + "/host"),
              std::string(TARNWICK_SOURCE_DIR));
    options.resourceRoot = "/elsewhere";
    EXPECT_EQ(host::HostRun::resourceRootFor(options, "/"), "/elsewhere");
}
