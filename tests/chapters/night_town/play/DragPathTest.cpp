// The host's drag-path command, which the night town's script uses for the hexagon pieces: its
// forms, the lines it refuses, a run that names a missing node, and its line in --help.

#include <sstream>
#include <string>

#include "HostOptions.h"
#include "HostRun.h"
#include "PlayScript.h"
#include "app/shell/ShellFixture.h"

namespace nighttown {
namespace {

using host::PlayScript;
using host::ScriptCommand;

// The parser is checked apart from the app: four good lines must give the right command fields and
// each bad line an error. The second test runs whole scripts through HostRun and checks the exit
// code and message, and the last one looks for the command in the usage text.
TEST(DragPathTest, ReadsItsFormsAndRefusesBadLines) {
    std::vector<ScriptCommand> c;
    std::string error;
    // The count of trailing numbers picks the form: one is STEPS, two are DX DY, three are DX DY
    // STEPS.
    ASSERT_TRUE(PlayScript::parse("drag-path a/b c/d\ndrag-path a/b c/d 8\ndrag-path a/b c/d 0 20\n"
                                  "drag-path a/b c/d -4.5 20 3\n",
                                  c, error))
        << error;
    ASSERT_EQ(c.size(), 4u);
    for (const ScriptCommand& command : c) {
        EXPECT_EQ(command.kind, ScriptCommand::Kind::DRAG_PATH);
        EXPECT_EQ(command.path, "a/b");
        EXPECT_EQ(command.toPath, "c/d");
    }
    EXPECT_EQ(c[0].count, PlayScript::DEFAULT_DRAG_STEPS);
    EXPECT_FALSE(c[0].offset);
    EXPECT_EQ(c[1].count, 8);
    EXPECT_FALSE(c[1].offset);
    // The flag marks an offset as given, since a DX of 0 is itself a legal value.
    EXPECT_TRUE(c[2].offset);
    EXPECT_EQ(c[2].x2, 0.0f);
    EXPECT_EQ(c[2].y2, 20.0f);
    EXPECT_EQ(c[2].count, PlayScript::DEFAULT_DRAG_STEPS);
    EXPECT_EQ(c[3].x2, -4.5f);
    EXPECT_EQ(c[3].count, 3);

    for (const char* bad : {"drag-path a/b", "drag-path a/b c/d 0", "drag-path a/b c/d x", "drag-path a/b c/d 1 y",
                            "drag-path a/b c/d 1 2 0", "drag-path a/b c/d 1 2 3 4", "drag-path a/b c/d 300000"}) {
        EXPECT_FALSE(PlayScript::parse(std::string(bad) + "\n", c, error)) << bad;
        // rfind with position 0 matches only at the start, so the message must begin with the line
        // number.
        EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << bad << ": " << error;
    }
}

using DragPathRunTest = shelltest::ShellTest;

TEST_F(DragPathRunTest, AMissingNodeStopsTheScriptWithItsPath) {
    struct Case {
        const char* script;
        int code;
        const char* message;
    };
    // The empty message of the successful run is found in any output, so that case rests on its
    // exit code.
    for (const Case& c : {Case{"wait 12\ndrag-path TitleScene/fade TitleScene/fade 0 -30 5\n", host::HostRun::OK, ""},
                          Case{"wait 12\ndrag-path TitleScene/fade TitleScene/nothing 0 20\n", host::HostRun::SCRIPT_ERROR,
                               "no node at \"TitleScene/nothing\""},
                          Case{"wait 12\ndrag-path TitleScene/nothing TitleScene/fade\n", host::HostRun::SCRIPT_ERROR,
                               "line 2: "}}) {
        SCOPED_TRACE(c.script);
        // gtest sets the fixture up once per test, so the loop renews it by hand for each of the
        // three runs.
        TearDown();
        SetUp();
        host::HostOptions options;
        options.dataFolder = writable.path();
        options.resourceRoot = TARNWICK_SOURCE_DIR;
        options.scriptFile = writable.write("drag.txt", c.script);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(host::HostRun::run(options, TARNWICK_SOURCE_DIR, out, err), c.code) << err.str();
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

TEST(DragPathTest, HelpDocumentsIt) {
    const std::string help = host::HostOptions::usage();
    // The match is exact, including the indent and the column spacing.
    EXPECT_NE(help.find("  drag-path FROM TO [STEPS] | drag-path FROM TO DX DY [STEPS]"), std::string::npos);
    EXPECT_NE(help.find("  state                     print the scene, the top layer's class, the items held and used"),
              std::string::npos);
}

}  // namespace
}  // namespace nighttown
