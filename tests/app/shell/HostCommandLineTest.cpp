// The host's command line and play scripts: what they accept, and errors that name the line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostOptions.h"
#include "PlayScript.h"

using host::HostOptions;
using host::PlayScript;
using host::ScriptCommand;

namespace {

bool parseArgs(std::vector<const char*> args, HostOptions& options, std::string& error) {
    args.insert(args.begin(), "tarnwick");
    return HostOptions::parse(static_cast<int>(args.size()), args.data(), options, error);
}

}  // namespace

TEST(HostCommandLineTest, OptionsSetTheDevice) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parseArgs({"--language", "zh", "--frame", "1080x2340", "--band", "80.5", "--data", "/tmp/d",
                           "--resources", "/r", "--script", "s.txt"},
                          o, error))
        << error;
    EXPECT_EQ(o.language, engine::LanguageType::CHINESE);
    EXPECT_FLOAT_EQ(o.frameWidth, 1080.0f);
    EXPECT_FLOAT_EQ(o.frameHeight, 2340.0f);
    EXPECT_TRUE(o.frameGiven());
    EXPECT_FLOAT_EQ(o.band, 80.5f);
    // The band is answered by the stand-in host classes, so it brings the VM.
    EXPECT_TRUE(o.jvm);
    EXPECT_FALSE(o.tablet);
    EXPECT_EQ(o.dataFolder, "/tmp/d");
    EXPECT_EQ(o.resourceRoot, "/r");
    EXPECT_EQ(o.scriptFile, "s.txt");

    ASSERT_TRUE(parseArgs({}, o, error));
    EXPECT_FALSE(o.jvm);
    EXPECT_FALSE(o.frameGiven());
    EXPECT_EQ(o.language, engine::LanguageType::ENGLISH);
    ASSERT_TRUE(parseArgs({"--tablet"}, o, error));
    EXPECT_TRUE(o.tablet && o.jvm);
}

TEST(HostCommandLineTest, BadOptionsAreNamed) {
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--language", "xx"}, "unknown language \"xx\""},
        {{"--frame", "1080"}, "bad frame size \"1080\""},
        {{"--frame", "0x100"}, "bad frame size \"0x100\""},
        {{"--band", "tall"}, "bad band height \"tall\""},
        {{"--data"}, "--data needs a value"},
        {{"--fast"}, "unknown option \"--fast\""},
    };
    for (const auto& [args, message] : cases) {
        HostOptions o;
        std::string error;
        EXPECT_FALSE(parseArgs(args, o, error)) << message;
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
    for (const auto& [text, message] : cases) {
        std::vector<ScriptCommand> c;
        std::string error;
        EXPECT_FALSE(PlayScript::parse(text, c, error)) << text;
        EXPECT_EQ(error, message);
        EXPECT_TRUE(c.empty());
    }
}
