// The host's inventory commands: parsed with their errors, and played through the bar's own
// listeners on the play scene.

#include "ItemsFixture.h"
#include "PlayScript.h"
#include "data/ItemIds.h"

namespace itemtest {
namespace {

using host::PlayScript;
using host::ScriptCommand;

// Each script goes from text to commands to effects. The parser fills the list, waits pass to the
// driver as play time, and item commands run through the same driver, so results are read from the
// bar, the open view and the drop target. begin() has to come before run(), because item commands
// act on the bar of the running scene.
class ItemScriptTest : public ItemsTest {
protected:
    // Parses and runs the script; "" on success, else the first error.
    std::string run(const std::string& text) {
        std::vector<ScriptCommand> commands;
        std::string error;
        // A parse error returns before the first command runs, so a script with a bad line leaves
        // the scene untouched.
        if (!PlayScript::parse(text, commands, error)) return error;
        // Commands that are neither a wait nor an item command are passed over without an error.
        for (const ScriptCommand& c : commands) {
            if (c.kind == ScriptCommand::Kind::WAIT) {
                driver.advance(c.seconds);
            } else if (PlayScript::isItemCommand(c) && !PlayScript::runItemCommand(driver, c, error)) {
                // The runner's error has no line number, so it is added here in the form the
                // parser uses for its own errors.
                return "line " + std::to_string(c.line) + ": " + error;
            }
        }
        return "";
    }
};

TEST_F(ItemScriptTest, ParsesTheInventoryCommands) {
    std::vector<ScriptCommand> c;
    std::string error;
    ASSERT_TRUE(PlayScript::parse("select 1020\nopen 1007\ndrag-item 1008 GameScene/layer/x\n"
                                  "drag-item 1008 250 450.5 4\ndrag-item 1008 a/b 3\n",
                                  c, error))
        << error;
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[0].kind, ScriptCommand::Kind::SELECT_ITEM);
    EXPECT_EQ(c[0].item, 1020);
    EXPECT_EQ(c[1].kind, ScriptCommand::Kind::OPEN_ITEM);
    EXPECT_EQ(c[2].kind, ScriptCommand::Kind::DRAG_ITEM);
    EXPECT_EQ(c[2].path, "GameScene/layer/x");
    EXPECT_EQ(c[2].count, PlayScript::DEFAULT_DRAG_STEPS);
    // "250 450.5 4" is read as a point and a step count. The empty path is what marks a drag onto
    // a point.
    EXPECT_TRUE(c[3].path.empty());
    EXPECT_FLOAT_EQ(c[3].y2, 450.5f);
    EXPECT_EQ(c[3].count, 4);
    EXPECT_EQ(c[4].path, "a/b");
    EXPECT_EQ(c[4].count, 3);

    for (const char* bad : {"select", "select x", "select 1020 2", "open -3", "drag-item 1008", "drag-item 1008 1 2 3 4",
                            "drag-item 1008 a/b 0", "drag-item 1008 a/b c"}) {
        EXPECT_FALSE(PlayScript::parse(bad, c, error)) << bad;
        // rfind from position 0 can match only at the start, so this checks the prefix and leaves
        // the rest of the message free.
        EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
    }
}

TEST_F(ItemScriptTest, SelectOpenAndDragPlayThroughTheBar) {
    begin({1020, 1005});
    TargetLayer* target = TargetLayer::create(1020);
    game->addObjectLayer(target);
    EXPECT_EQ(run("select 1020\n"), "");
    EXPECT_EQ(bar()->getCurrentItemType(), 1020);
    EXPECT_EQ(run("select 1020\n"), "") << "already selected: nothing to do";
    // A second tap on a selected slot opens its item, so the repeated select must not tap at all.
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(run("open 1005\nwait 0.4\n"), "");
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->getItemType(), 1005);
    view()->close();
    seconds(0.3);

    // The last two names in the path are those TargetLayer::create gives the layer and its box.
    EXPECT_EQ(run("drag-item 1020 GameScene/layer/TargetLayer/target\nwait 1\n"), "");
    EXPECT_EQ(target->mixes, 1);
    EXPECT_TRUE(used(ItemIds::SCOPE));
}

TEST_F(ItemScriptTest, ADragOntoAPointAndTheErrorsNameTheItem) {
    begin({1020});
    TargetLayer* target = TargetLayer::create(1020);
    game->addObjectLayer(target);
    // The box covers x 200 to 300 and y 400 to 500 on the screen, so (450, 700) misses it and
    // canMix() refuses.
    EXPECT_EQ(run("drag-item 1020 450 700\nwait 1\n"), "") << "a refused drop is no script error";
    EXPECT_EQ(target->mixes, 0);
    EXPECT_EQ(run("drag-item 1020 250 450 5\nwait 1\n"), "");
    EXPECT_EQ(target->mixes, 1);
    // The accepted drop ran mix(), which removed the item from the bar.
    EXPECT_EQ(run("select 1020\n"), "line 1: item 1020 is in no slot of the inventory bar");

    bar()->addItem(ItemIds::NIGHT_PHONE_BOX_KEY, false);
    ItemManager::getInstance()->hidden(false);
    // This item does have a slot, so the error comes from checking the selection after the tap,
    // not from looking up the slot.
    EXPECT_EQ(run("select 1005\n"), "line 1: the tap on the slot of item 1005 did not select it");
}

// The menu command taps the bar's own button by its path: the menu opens, and a cover over the
// button refuses the tap as it would a player's.
TEST_F(ItemScriptTest, TheMenuCommandTapsTheBarsMenuButton) {
    begin({});
    std::string error;
    ASSERT_TRUE(PlayScript::runMenu(driver, error)) << error;
    seconds(1.0);
    EXPECT_NE(engine::Driver::findByName("MenuLayer"), nullptr) << "the menu opened";
    EXPECT_FALSE(PlayScript::runMenu(driver, error)) << "the open menu lies over the button";
    EXPECT_NE(error.find("covered by"), std::string::npos) << error;
}

}  // namespace
}  // namespace itemtest
