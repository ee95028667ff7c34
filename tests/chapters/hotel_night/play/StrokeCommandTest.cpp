// The host's stroke command: read with its errors, and played as one touch through the phone's
// nine points, which only an unbroken stroke in the right order unlocks.

#include <string>
#include <vector>

#include "PlayScript.h"
#include "data/ConditionIds.h"
#include "ui/SmartPhone.h"
#include "ui/items/ItemsFixture.h"

namespace hotelplay {
namespace {

using host::PlayScript;
using host::ScriptCommand;

class StrokeCommandTest : public itemtest::ItemsTest {
protected:
    // Parses and runs the script's waits and strokes; "" on success, else the first error.
    std::string run(const std::string& text) {
        std::vector<ScriptCommand> commands;
        std::string error;
        if (!PlayScript::parse(text, commands, error)) return error;
        for (const ScriptCommand& c : commands) {
            if (c.kind == ScriptCommand::Kind::WAIT) driver.advance(c.seconds);
            if (c.kind == ScriptCommand::Kind::STROKE && !PlayScript::runStroke(driver, c, error))
                return "line " + std::to_string(c.line) + ": " + error;
        }
        return "";
    }
    SmartPhone* openPhone() {
        begin({1043}, {{}, {2011}});
        open(1043);
        return dynamic_cast<SmartPhone*>(shown());
    }
    std::string pointPath(SmartPhone* phone, int tag) {
        for (engine::ui::Widget* point : phone->buttons)
            if (point->getTag() == tag) return engine::Driver::pathOf(point);
        ADD_FAILURE() << "no point " << tag;
        return "";
    }
};

TEST_F(StrokeCommandTest, WaypointsAreNodePathsOrPointsAndAStrokeNeedsTwo) {
    std::vector<ScriptCommand> c;
    std::string error;
    ASSERT_TRUE(PlayScript::parse("stroke a/b 10 20.5 c/d\nstroke 1 2 3 4\n", c, error)) << error;
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].kind, ScriptCommand::Kind::STROKE);
    ASSERT_EQ(c[0].through.size(), 3u);
    EXPECT_EQ(c[0].through[0].path, "a/b");
    EXPECT_TRUE(c[0].through[1].path.empty());
    EXPECT_FLOAT_EQ(c[0].through[1].x, 10.0f);
    EXPECT_FLOAT_EQ(c[0].through[1].y, 20.5f);
    EXPECT_EQ(c[0].through[2].path, "c/d");
    EXPECT_EQ(c[1].through.size(), 2u);
    for (const char* bad : {"stroke", "stroke a/b", "stroke 10 20", "stroke a/b 10", "stroke 10 a/b"}) {
        EXPECT_FALSE(PlayScript::parse(bad, c, error)) << bad;
        EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
    }
}

TEST_F(StrokeCommandTest, OneStrokeThroughThePointsUnlocksThePhoneWhereSeparateDragsCannot) {
    SmartPhone* phone = openPhone();
    ASSERT_NE(phone, nullptr);
    std::vector<std::string> paths;
    for (int tag : SmartPhone::PASSWORD) paths.push_back(pointPath(phone, tag));

    // Two halves, each its own touch: the first lift ends the pattern short, an error.
    std::string halves = "stroke";
    for (size_t i = 0; i < 5; ++i) halves += " " + paths[i];
    halves += "\nwait 2\nstroke";
    for (size_t i = 4; i < paths.size(); ++i) halves += " " + paths[i];
    EXPECT_EQ(run(halves + "\nwait 2\n"), "");
    EXPECT_FALSE(complete(ConditionIds::PHONE_LOCK_SOLVED));

    // The first point by path, the others by their points on the screen: one touch.
    std::string whole = "stroke " + paths[0];
    for (size_t i = 1; i < paths.size(); ++i) {
        const engine::Vec2 at = engine::Driver::worldCentre(engine::Driver::find(paths[i]));
        whole += " " + std::to_string(at.x) + " " + std::to_string(at.y);
    }
    EXPECT_EQ(run(whole + "\n"), "");
    EXPECT_TRUE(complete(ConditionIds::PHONE_LOCK_SOLVED));
}

TEST_F(StrokeCommandTest, AWaypointThatLeadsNowhereStopsTheStrokeBeforeItTouches) {
    SmartPhone* phone = openPhone();
    ASSERT_NE(phone, nullptr);
    const std::string first = pointPath(phone, SmartPhone::PASSWORD[0]);
    const std::string error = run("stroke " + first + " GameScene/nowhere\n");
    EXPECT_NE(error.find("line 1: no node at \"GameScene/nowhere\""), std::string::npos) << error;
    EXPECT_EQ(phone->getPatternCount(), 0) << "no point was pressed";
    EXPECT_FALSE(engine::Driver::isTouchDown());
}

}  // namespace
}  // namespace hotelplay
