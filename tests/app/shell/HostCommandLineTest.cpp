// The host's command line and play scripts: what they accept, and errors that name the line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostOptions.h"
#include "HostOutput.h"
#include "HostState.h"
#include "PlayScript.h"

using host::HostOptions;
using host::PlayScript;
using host::ScriptCommand;

namespace {

// Runs the command-line parser on the options alone. The list is taken by value, so putting the
// program name in front changes only this copy; a test can pass {} for a command line with no
// options. The result is the parser's own, with its findings in options and error.
bool parseArgs(std::vector<const char*> args, HostOptions& options, std::string& error) {
    // The name takes the place of argv[0], so {} still reaches the parser as one argument and
    // "--language" is the second.
    args.insert(args.begin(), "tarnwick");
    return HostOptions::parse(static_cast<int>(args.size()), args.data(), options, error);
}

// Each script is refused with exactly its message, and leaves no commands.
void expectRefused(const std::vector<std::pair<std::string, std::string>>& cases) {
    for (const auto& [text, message] : cases) {
        // Fresh for each case, so neither commands nor an error text can carry over from the case
        // before.
        std::vector<ScriptCommand> c;
        std::string error;
        EXPECT_FALSE(PlayScript::parse(text, c, error)) << text;
        EXPECT_EQ(error, message);
        EXPECT_TRUE(c.empty());
    }
}

}  // namespace

// One options object goes through three parses: a full command line, an empty one and one with
// only --tablet. The later two also show that a parse starts from the defaults, not from what the
// object held before.
TEST(HostCommandLineTest, OptionsSetTheDevice) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parseArgs({"--language", "zh", "--frame", "1080x2340", "--band", "80.5", "--data", "/tmp/d",
                           "--resources", "/r", "--script", "s.txt"},
                          o, error))
        << error;
    EXPECT_EQ(o.language, engine::LanguageType::CHINESE);
    // The frame size is one argument split at the x: "1080x2340" gives width 1080 and height 2340.
    EXPECT_FLOAT_EQ(o.frameWidth, 1080.0f);
    EXPECT_FLOAT_EQ(o.frameHeight, 2340.0f);
    EXPECT_TRUE(o.frameGiven());
    EXPECT_FLOAT_EQ(o.band, 80.5f);
    // The band is answered by the stand-in host classes, so it brings the VM.
    EXPECT_TRUE(o.jvm);
    // A band brings the VM but does not turn the device into a tablet; the two settings stay
    // separate.
    EXPECT_FALSE(o.tablet);
    EXPECT_EQ(o.dataFolder, "/tmp/d");
    EXPECT_EQ(o.resourceRoot, "/r");
    EXPECT_EQ(o.scriptFile, "s.txt");

    // The same object again: language, frame and VM from the first parse must be back at their
    // defaults, or one command line would leak into the next.
    ASSERT_TRUE(parseArgs({}, o, error));
    EXPECT_FALSE(o.jvm);
    EXPECT_FALSE(o.frameGiven());
    EXPECT_EQ(o.language, engine::LanguageType::ENGLISH);
    ASSERT_TRUE(parseArgs({"--tablet"}, o, error));
    // Only --tablet was given, after a parse that left jvm false, so the VM here comes from the
    // tablet option itself.
    EXPECT_TRUE(o.tablet && o.jvm);
}

// Each case pairs a command line with the text its error must contain. A bad value is quoted back
// in the message, and an option with no value is told apart from one with an empty value.
TEST(HostCommandLineTest, BadOptionsAreNamed) {
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--language", "xx"}, "unknown language \"xx\""},
        {{"--frame", "1080"}, "bad frame size \"1080\""},
        {{"--frame", "0x100"}, "bad frame size \"0x100\""},
        {{"--band", "tall"}, "bad band height \"tall\""},
        {{"--data"}, "--data needs a value"},
        // An empty folder would play on the player's own default folder; an empty file is none.
        {{"--data", ""}, "--data needs a value, not \"\""},
        {{"--script", ""}, "--script needs a value, not \"\""},
        {{"--log", ""}, "--log needs a value, not \"\""},
        {{"--resources", ""}, "--resources needs a value, not \"\""},
        {{"--fast"}, "unknown option \"--fast\""},
    };
    for (const auto& [args, message] : cases) {
        HostOptions o;
        std::string error;
        EXPECT_FALSE(parseArgs(args, o, error)) << message;
        // The message is searched for, not compared whole, so the error may carry more text around
        // it.
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

TEST(HostCommandLineTest, ScriptCommandsAreRead) {
    std::vector<ScriptCommand> c;
    std::string error;
    ASSERT_TRUE(PlayScript::parse("# start\n"
                                  "wait 7.5\r\n"
                                  "\n"
                                  "frames 3\n"
                                  "  tap TitleScene/fade  \n"
                                  "touch 320 692.5\n"
                                  "drag 10 20 30 40\n"
                                  "drag 10 20 30 40 4\n"
                                  "background\nforeground\ndump\n",
                                  c, error))
        << error;
    ASSERT_EQ(c.size(), 9u);
    EXPECT_EQ(c[0].kind, ScriptCommand::Kind::WAIT);
    EXPECT_DOUBLE_EQ(c[0].seconds, 7.5);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].count, 3);
    EXPECT_EQ(c[1].line, 4);
    EXPECT_EQ(c[2].path, "TitleScene/fade");
    EXPECT_FLOAT_EQ(c[3].y1, 692.5f);
    // A drag without a fifth number gets the default step count. The count field serves both
    // commands: frames for "frames", steps for "drag".
    EXPECT_EQ(c[4].count, PlayScript::DEFAULT_DRAG_STEPS);
    EXPECT_FLOAT_EQ(c[5].x2, 30.0f);
    EXPECT_EQ(c[5].count, 4);
    EXPECT_EQ(c[6].kind, ScriptCommand::Kind::BACKGROUND);
    EXPECT_EQ(c[7].kind, ScriptCommand::Kind::FOREGROUND);
    EXPECT_EQ(c[8].kind, ScriptCommand::Kind::DUMP);
}

TEST(HostCommandLineTest, ScriptErrorsNameTheLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"wait 1\njump 3\n", "line 2: unknown command \"jump\""},
        {"wait\n", "line 1: wait takes one number of seconds"},
        {"wait -1\n", "line 1: bad number of seconds \"-1\""},
        {"wait 1s\n", "line 1: bad number of seconds \"1s\""},
        {"#\nframes 2.5\n", "line 2: bad frame count \"2.5\""},
        {"tap\n", "line 1: tap takes one node path"},
        {"touch 1\n", "line 1: touch takes X Y"},
        {"drag 1 2 3 4 0\n", "line 1: bad step count \"0\""},
        {"\n\ndump now\n", "line 3: dump takes no arguments"},
    };
    expectRefused(cases);
}

// A finger touches the screen: every command that takes a point refuses one off the 640 x 1385
// design area or not a finite float (1e39 is a double but no float), and an offset larger than
// the area; the edges are on it.
TEST(HostCommandLineTest, PointsLieOnTheScreen) {
    const std::string off = " lies off the 640 x 1385 screen";
    // Two kinds of refusal: a value that is no finite float gives "bad point" or "bad offset"
    // without echoing it, while a finite one outside the area is named with both coordinates. A
    // drag has both its ends checked, so (3, 4000) fails as the end and (-1, 2) as the start.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"touch 1e39 5\n", "line 1: bad point"},
        {"touch nan 5\n", "line 1: bad point"},
        {"touch 5 inf\n", "line 1: bad point"},
        {"touch -0.5 5\n", "line 1: the point (-0.5, 5)" + off},
        {"touch 640.5 5\n", "line 1: the point (640.5, 5)" + off},
        {"touch 5 1386\n", "line 1: the point (5, 1386)" + off},
        {"drag 1 2 3 4000\n", "line 1: the point (3, 4000)" + off},
        {"drag -1 2 3 4\n", "line 1: the point (-1, 2)" + off},
        {"drag-item 1008 1e39 5\n", "line 1: bad point"},
        {"drag-item 1008 700 5 3\n", "line 1: the point (700, 5)" + off},
        {"stroke a/b 10 -20\n", "line 1: the point (10, -20)" + off},
        {"stroke 1e39 2 a/b\n", "line 1: bad point"},
        {"stroke a/b inf 2\n", "line 1: bad point"},
        {"drag-path a b 641 0\n", "line 1: the offset (641, 0) is larger than the screen"},
        {"drag-path a b 0 1e39\n", "line 1: bad offset"},
        {"stroke a/b c@0,1386\n", "line 1: the offset (0, 1386) is larger than the screen"},
        {"stroke a/b c@nan,0\n", "line 1: bad offset"},
        {"stroke a/b c@1\n", "line 1: a waypoint beside a node takes PATH@DX,DY, not \"c@1\""},
        {"stroke a/b @1,2\n", "line 1: a waypoint beside a node takes PATH@DX,DY, not \"@1,2\""},
        {"stroke a/b c@1,x\n", "line 1: bad offset"},
    };
    expectRefused(refused);
    std::vector<ScriptCommand> c;
    std::string error;
    // The limits themselves are accepted: both corners of the area, and an offset of its full
    // size. Unlike a point, an offset may be negative, so -640 passes here while a touch at -0.5
    // is refused above.
    ASSERT_TRUE(PlayScript::parse("touch 0 0\ntouch 640 1385\ndrag-path a b -640 1385\n"
                                  "stroke a/b c/d@-10,20.5 320 692.5\n",
                                  c, error))
        << error;
    ASSERT_EQ(c.size(), 4u);
    EXPECT_FLOAT_EQ(c[1].y1, 1385.0f);
    // For drag-path the x offset is kept in x2, the field that holds the end point's x in a plain
    // drag.
    EXPECT_FLOAT_EQ(c[2].x2, -640.0f);
    // The four arguments make three waypoints, because the two bare numbers at the end form one
    // point: a node, a node with an offset, and a point on the screen.
    ASSERT_EQ(c[3].through.size(), 3u);
    EXPECT_FALSE(c[3].through[0].offset);
    EXPECT_EQ(c[3].through[1].path, "c/d");
    EXPECT_TRUE(c[3].through[1].offset);
    EXPECT_FLOAT_EQ(c[3].through[1].x, -10.0f);
    EXPECT_FLOAT_EQ(c[3].through[1].y, 20.5f);
    // An empty path marks a waypoint given by coordinates alone, not beside a node.
    EXPECT_TRUE(c[3].through[2].path.empty());
}

TEST(HostCommandLineTest, MenuTakesNoArguments) {
    std::vector<ScriptCommand> c;
    std::string error;
    ASSERT_TRUE(PlayScript::parse("menu\n", c, error)) << error;
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].kind, ScriptCommand::Kind::MENU);
    expectRefused({{"menu GameScene/header\n", "line 1: menu takes no arguments"}});
}

// An echo of a huge line is cut where it is printed, with how much was left out; a character
// split across the cut stays whole.
TEST(HostCommandLineTest, LongLinesAreCutWithAMark) {
    using host::HostOutput;
    EXPECT_EQ(HostOutput::cut("short"), "short");
    // Exactly at the limit nothing is cut and no mark is added; the cut begins with one byte more.
    const std::string exact(HostOutput::MAX_LINE_BYTES, 'a');
    EXPECT_EQ(HostOutput::cut(exact), exact);
    const std::string huge(10'000'000, 'b');
    // The mark comes on top of the limit, so the printed text is somewhat longer than
    // MAX_LINE_BYTES.
    EXPECT_EQ(HostOutput::cut(huge),
              std::string(HostOutput::MAX_LINE_BYTES, 'b') + " [... " +
                  std::to_string(huge.size() - HostOutput::MAX_LINE_BYTES) + " more bytes cut]");
    // "é" is two bytes; the cut falls between them.
    std::string accented(HostOutput::MAX_LINE_BYTES - 1, 'c');
    // The text is now MAX_LINE_BYTES + 5 bytes long. Cutting at the limit would keep half of the
    // accented letter, so the cut moves back one byte and leaves out 6: two for the letter and
    // four for "tail".
    accented += "\xc3\xa9tail";
    EXPECT_EQ(HostOutput::cut(accented), std::string(HostOutput::MAX_LINE_BYTES - 1, 'c') + " [... 6 more bytes cut]");
}

TEST(HostCommandLineTest, QuietAndLogFileOptions) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parseArgs({"--quiet", "--log", "run.log"}, o, error)) << error;
    EXPECT_TRUE(o.quiet);
    EXPECT_EQ(o.logFile, "run.log");
    // The short form of --quiet, parsed into the same object: the log file named before must be
    // gone.
    ASSERT_TRUE(parseArgs({"-q"}, o, error));
    EXPECT_TRUE(o.quiet);
    EXPECT_TRUE(o.logFile.empty());
    EXPECT_FALSE(parseArgs({"--log"}, o, error));
    EXPECT_EQ(error, "--log needs a value");
}

// A run the host cannot carry out is refused when the script is read: no silent wrap of the frame
// count, no run of hours that looks like a hang.
TEST(HostCommandLineTest, ScriptRunsAreBounded) {
    const int most = PlayScript::MAX_FRAMES;
    // The values sit just past each limit or far beyond it. 4294967297 is 2^32 + 1, which would
    // wrap to 1 in 32 bits; it is refused as a bad count, not as one over the limit.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"wait 3600.01\n", "line 1: wait takes at most 3600 seconds"},
        {"wait 1e30\n", "line 1: wait takes at most 3600 seconds"},
        {"frames " + std::to_string(most + 1) + "\n", "line 1: frames takes at most " + std::to_string(most)},
        {"frames 4294967297\n", "line 1: bad frame count \"4294967297\""},
        {"drag 1 2 3 4 " + std::to_string(most + 1) + "\n", "line 1: drag takes at most 216000 steps"},
    };
    expectRefused(refused);
    std::vector<ScriptCommand> c;
    std::string error;
    // Both limits are inclusive: exactly 3600 seconds and exactly the highest frame count are
    // accepted.
    ASSERT_TRUE(PlayScript::parse("wait 3600\nframes " + std::to_string(most) + "\n", c, error)) << error;
    EXPECT_EQ(c[1].count, most);
    // Ties the two limits together: 3600 seconds of 60 frames are 216000, the number written out
    // in the drag message above. A change to MAX_FRAMES has to be made there too.
    EXPECT_EQ(most, 3600 * 60);
}

TEST(HostCommandLineTest, ChecksAreRead) {
    using Kind = host::ScriptCheck::Kind;
    using State = host::ScriptCheck::ItemState;
    std::vector<ScriptCommand> c;
    std::string error;
    ASSERT_TRUE(PlayScript::parse("state\n"
                                  "expect condition 2001 complete\n"
                                  "expect condition 2002 incomplete\n"
                                  "expect item 1032 held\n"
                                  "expect item 1032 not used\n"
                                  "expect top KarsunNight1_4\n"
                                  "expect visible GameScene/header\n"
                                  "expect hidden GameScene/footer/left\n",
                                  c, error))
        << error;
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[0].kind, ScriptCommand::Kind::STATE);
    // Starts at 1 because the first command is the plain "state", not a check.
    for (size_t i = 1; i < c.size(); ++i) EXPECT_EQ(c[i].kind, ScriptCommand::Kind::EXPECT);
    EXPECT_EQ(c[1].check.kind, Kind::CONDITION);
    EXPECT_EQ(c[1].check.id, 2001);
    EXPECT_TRUE(c[1].check.expected);
    EXPECT_FALSE(c[2].check.expected);
    EXPECT_EQ(c[3].check.kind, Kind::ITEM);
    EXPECT_EQ(c[3].check.itemState, State::HELD);
    // "not" does not change the state asked about, it only turns expected to false: "held" gives
    // HELD with true, "not used" gives USED with false.
    EXPECT_TRUE(c[3].check.expected);
    EXPECT_EQ(c[4].check.itemState, State::USED);
    EXPECT_FALSE(c[4].check.expected);
    EXPECT_EQ(c[5].check.kind, Kind::TOP);
    EXPECT_EQ(c[5].check.name, "KarsunNight1_4");
    EXPECT_EQ(c[6].check.kind, Kind::VISIBLE);
    EXPECT_EQ(c[7].check.kind, Kind::HIDDEN);
    // The name field holds a class name for a top check and a node path for visible and hidden.
    EXPECT_EQ(c[7].check.name, "GameScene/footer/left");

    // Covers a missing check, an unknown one, missing or wrong words after an id, bad ids and
    // extra arguments. Only the exact word "not" negates: "no held" is refused with the usage of
    // the item check.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"expect\n", "line 1: expect takes a check: condition, item, top, visible or hidden"},
        {"expect weather sunny\n", "line 1: unknown check \"weather\" (condition, item, top, visible or hidden)"},
        {"expect condition 2001\n", "line 1: expect condition takes ID complete|incomplete"},
        {"expect condition 2001 done\n", "line 1: expect condition takes ID complete|incomplete"},
        {"expect condition x complete\n", "line 1: bad condition id \"x\""},
        {"expect item 1032 lost\n", "line 1: expect item takes ID [not] got|used|held"},
        {"expect item 1032 no held\n", "line 1: expect item takes ID [not] got|used|held"},
        {"expect item -4 got\n", "line 1: bad item id \"-4\""},
        {"expect top\n", "line 1: expect top takes one class name"},
        {"expect visible a b\n", "line 1: expect visible takes one node path"},
        {"state now\n", "line 1: state takes no arguments"},
    };
    expectRefused(bad);
}

TEST(HostCommandLineTest, HelpDocumentsEveryCommandAndOption) {
    const std::string help = HostOptions::usage();
    // The command names are searched with their two leading spaces, so the same word inside a
    // sentence of the help does not count.
    for (const char* word :
         {"  wait SECONDS", "  frames N", "  tap PATH", "  touch X Y", "  drag X1 Y1", "  background | foreground",
          "  dump", "  state", "  expect condition", "  expect item", "  expect top", "  expect visible",
          "  expect hidden", "  select ITEM", "  open ITEM", "  drag-item ITEM", "  drag-path FROM TO", "  stroke A B",
          "PATH@DX,DY", "  menu", "--data DIR", "--resources DIR",
          "--language CODE", "--frame WxH", "--tablet", "--band H", "--jvm", "--script FILE", "--quiet", "--log FILE",
          "--help"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
    // The limits, how to find paths, that time stops in the background and where progress is kept.
    EXPECT_NE(help.find("at most " + std::to_string(static_cast<int>(PlayScript::MAX_SECONDS))), std::string::npos);
    // The number comes from the parser's constant, so raising the limit without the help text
    // following makes this fail.
    EXPECT_NE(help.find("at most " + std::to_string(PlayScript::MAX_FRAMES)), std::string::npos);
    EXPECT_NE(help.find("make the paths for tap and expect"), std::string::npos);
    EXPECT_NE(help.find("the frame loop stops"), std::string::npos);
    EXPECT_NE(help.find("where progress is kept"), std::string::npos);
    EXPECT_NE(help.find("A point lies on the 640x1385 design area"), std::string::npos);
    EXPECT_NE(help.find("longer than " + std::to_string(host::HostOutput::MAX_LINE_BYTES) + " bytes is cut"),
              std::string::npos);
    // Shifting right by 20 turns bytes into MiB, dropping any remainder.
    EXPECT_NE(help.find("at most " + std::to_string(PlayScript::MAX_SCRIPT_BYTES >> 20) + " MiB"), std::string::npos);
}

// Neighbouring ids join into first-last, and two are enough for that: 2007 and 2008 give
// "2007-2008". A gap ends the run, so with 2004 missing 2005 stands alone. An empty list is
// written as "none", so the line in the state is never blank.
TEST(HostCommandLineTest, StateWritesRunsOfIds) {
    EXPECT_EQ(host::HostState::ranges({}), "none");
    EXPECT_EQ(host::HostState::ranges({2001}), "2001");
    EXPECT_EQ(host::HostState::ranges({2001, 2002, 2003, 2005, 2007, 2008}), "2001-2003 2005 2007-2008");
}
