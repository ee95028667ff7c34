// Every combination of the examinable items, played through the bar and the item close-up: the
// plain pairs, the glue repairs and when each glue is used up, the assembly and the stage swap on
// opening, and the classes with their own animations. The order of parts is the order of the
// use-ups the item manager passed to the bar.

#include "ItemsFixture.h"
#include "chapters/night_town/TutorialSentence.h"
#include "data/ItemIds.h"
#include "ui/BrokenGlass.h"
#include "ui/Sniper.h"

namespace itemtest {
namespace {

using CombinationTest = ItemsTest;

// How the selected item reaches the opened one: TAP taps the item shown in the close-up, DROP
// drags the bar slot onto it.
enum class Way { TAP, DROP };

// `opened` is the item in the close-up and `selected` the one chosen in the bar. Several pairs
// appear twice with the two swapped, to show that the outcome does not depend on which was opened.
struct PairCase {
    const char* name;
    int opened;
    int selected;
    Way way;
    int result;
    // The order belongs to the pair and not to the player's moves: the first two rows swap opened
    // and selected, yet both expect 1008 before 1007.
    std::vector<int> usedUp;
};

// Each row plays one pair from a fresh start and looks twice, once in the middle of the change and
// once after its end.
TEST_F(CombinationTest, PlainPairsUseUpBothPartsInOrderAndGiveTheResult) {
    const PairCase cases[] = {
        {"blade tapped onto the handle", 1007, 1008, Way::TAP, 1009, {1008, 1007}},
        {"handle dropped on the blade", 1008, 1007, Way::DROP, 1009, {1008, 1007}},
        {"second cutter", 1073, 1074, Way::DROP, 1075, {1074, 1073}},
        {"second cutter, the other way", 1074, 1073, Way::TAP, 1075, {1074, 1073}},
        {"pump tip on handle", 1066, 1065, Way::DROP, 1067, {1065, 1066}},
        {"pump handle tapped onto the tip", 1065, 1066, Way::TAP, 1067, {1065, 1066}},
        {"second pump", 1107, 1106, Way::TAP, 1108, {1106, 1107}},
        {"second pump, the other way", 1106, 1107, Way::DROP, 1108, {1106, 1107}},
        {"ice on the cone", 1117, 1142, Way::TAP, 1143, {1117, 1142}},
        {"paste on the brush", 1131, 1160, Way::DROP, 1132, {1160, 1131}},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // removals gathers the use-ups in order, so it has to be empty before each row or the
        // comparison would include the row before.
        removals.clear();
        begin({c.opened, c.selected});
        ASSERT_NE(open(c.opened), nullptr);
        ASSERT_NE(shown(), nullptr);
        select(c.selected);
        if (c.way == Way::TAP) {
            tapShown();
        } else {
            // The point lies on the close-up. A drop takes time to arrive before the change
            // begins, so this branch waits 0.72 s that a tap does not need.
            ASSERT_TRUE(dragSlot(c.selected, engine::Vec2(320, 692)));
            seconds(0.72);
        }
        // The two waits put the checks on either side of the end of the change: at 0.5 s the touch
        // block is on and the opened item still shows, and at 1.02 s the result shows and the
        // block is gone.
        seconds(0.5);
        EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents()) << "blocked during the change";
        EXPECT_EQ(shown()->getItemType(), c.opened) << "the item changes at the end";
        seconds(0.52);
        EXPECT_EQ(removals, c.usedUp);
        EXPECT_TRUE(got(c.result));
        EXPECT_EQ(bar()->slotOf(c.result), 0) << "the result is the only item left";
        EXPECT_EQ(shown()->getItemType(), c.result);
        EXPECT_EQ(played(SoundManager::fileName::ITEM_MIX), 1);
        // Of these rows just the last, opened on 1131, plays the ink sound on top of the mixing
        // sound.
        EXPECT_EQ(played(SoundManager::fileName::INK), c.opened == 1131 ? 1 : 0);
        EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    }
}

// 1007 pairs with 1008 and 1073 with 1074, so these two are halves of different pairs. Both ways
// of applying the item are tried, and a slot button back at scale 1 shows that the dragged item
// has returned.
TEST_F(CombinationTest, AnItemThatFormsNoPairIsRefusedAndFliesBack) {
    begin({1007, 1073});
    open(1007);
    select(ItemIds::DAY_CUTTER_HANDLE);
    tapShown();
    ASSERT_TRUE(dragSlot(ItemIds::DAY_CUTTER_HANDLE, engine::Vec2(320, 692)));
    seconds(1.5);
    EXPECT_TRUE(removals.empty());
    EXPECT_EQ(shown()->getItemType(), 1007);
    EXPECT_EQ(slotButton(ItemIds::DAY_CUTTER_HANDLE)->getScale(), 1.0f);
}

// One repair together with the state of the game before it. `gotBefore` and `completed` set up the
// glue's other uses, and `glueUsed` says whether this repair should be the last one.
struct GlueCase {
    const char* name;
    int broken;
    int glue;
    int repaired;
    std::vector<int> gotBefore;
    std::vector<int> completed;
    // True when no other use is open. For 1111 opened on 1097, that takes both the repaired 1091
    // and the completed 2118; with 1090 in place of 1091 the glue stays.
    bool glueUsed;
};

// The rows leave out one condition at a time. Glue 1154 needs the other repaired item and both
// 2235 and 2234, while 1017 needs 2093 alone. A new use of a glue needs a row with it done and a
// row with it still open.
TEST_F(CombinationTest, AGlueIsUsedUpOnlyWhenItsOtherUsesAreDone) {
    const GlueCase cases[] = {
        {"rod, heel done", 1097, 1111, 1098, {1091}, {2118}, true},
        {"rod, heel not repaired", 1097, 1111, 1098, {}, {2118}, false},
        {"rod, heel only assembled", 1097, 1111, 1098, {1090}, {2118}, false},
        {"rod, board not glued", 1097, 1111, 1098, {1091}, {}, false},
        {"heel, rod done", 1090, 1111, 1091, {1098}, {2118}, true},
        {"heel, rod not repaired", 1090, 1111, 1091, {}, {2118}, false},
        {"second rod, all done", 1121, 1154, 1122, {1139}, {2235, 2234}, true},
        {"second rod, fork to come", 1121, 1154, 1122, {}, {2235, 2234}, false},
        {"fork, all done", 1138, 1154, 1139, {1122}, {2235, 2234}, true},
        {"fork, one condition to come", 1138, 1154, 1139, {1122}, {2235}, false},
        {"pen, bond's other use done", 1030, 1017, 1031, {}, {2093}, true},
        {"pen, bond still needed", 1030, 1017, 1031, {}, {}, false},
    };
    for (const GlueCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        removals.clear();
        // These items are obtained and used before begin(), and the expected removals contain none
        // of them; they matter only as repairs made earlier.
        for (int id : c.gotBefore) {
            ItemManager::getInstance()->getItem(id)->obtainItem();
            ItemManager::getInstance()->getItem(id)->use();
        }
        for (int id : c.completed) complate(id);
        begin({c.broken, c.glue});
        ASSERT_NE(open(c.broken), nullptr);
        select(c.glue);
        tapShown();
        // The first row expects {1111, 1097}, the second, with the glue kept, {1097} alone.
        std::vector<int> expected = c.glueUsed ? std::vector<int>{c.glue, c.broken} : std::vector<int>{c.broken};
        // No time passes between the tap and these checks: the use-ups and the new item are booked
        // immediately, while the picture follows 1.05 s later.
        EXPECT_EQ(removals, expected) << "at once, the glue first";
        EXPECT_TRUE(got(c.repaired));
        EXPECT_EQ(played(SoundManager::fileName::INK), 1);
        EXPECT_EQ(used(c.glue), c.glueUsed);
        // The bar reports 0 when no item is selected, which is what a used-up glue leaves behind.
        EXPECT_EQ(bar()->getCurrentItemType(), c.glueUsed ? 0 : c.glue) << "a kept glue stays selected";
        seconds(1.05);
        EXPECT_EQ(shown()->getItemType(), c.repaired);
    }
}

// Two combinations follow each other without closing: 1017 turns 1030 into 1031, then 1026 turns
// 1031 into 1032. Completing 2093 first makes this the last use of the bond, so it goes too.
TEST_F(CombinationTest, TheRepairedPenTakesTheInkInTheSameCloseUp) {
    complate(2093);
    begin({1030, 1017, 1026});
    open(1030);
    select(ItemIds::BOND);
    tapShown();
    seconds(1.05);
    // The ink pairs with 1031, so the test goes on only when the close-up has really become that
    // item.
    ASSERT_EQ(shown()->getItemType(), 1031);
    select(ItemIds::INK);
    ASSERT_TRUE(dragSlot(ItemIds::INK, engine::Vec2(320, 692)));
    seconds(0.72);
    // The first two entries come from the repair, glue first, and the last two from the ink.
    EXPECT_EQ(removals, (std::vector<int>{1017, 1030, 1031, 1026}));
    EXPECT_TRUE(got(ItemIds::WING_PEN_INK));
    EXPECT_EQ(played(SoundManager::fileName::INK), 2);
    seconds(1.05);
    EXPECT_EQ(shown()->getItemType(), 1032);
}

// The repaired pen (1031) opened from the bar, as after the app ended between the repair and the
// ink: the ink fills it whichever of the two is opened.
class RepairedPenTest : public ItemsTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// Both parameters expect the same removals, 1031 before 1026, so the order does not follow which
// item was opened.
TEST_P(RepairedPenTest, TheInkFillsTheRepairedPenWhicheverIsOpenedFromTheBar) {
    const auto [opened, dropped] = GetParam();
    begin({1031, 1026});
    open(opened);
    select(dropped);
    ASSERT_TRUE(dragSlot(dropped, engine::Vec2(320, 692)));
    seconds(0.72);
    EXPECT_EQ(removals, (std::vector<int>{1031, 1026}));
    EXPECT_TRUE(got(ItemIds::WING_PEN_INK));
}

// Each pair is the opened item, then the dropped one.
INSTANTIATE_TEST_SUITE_P(Opened, RepairedPenTest, ::testing::Values(std::pair{1031, 1026}, std::pair{1026, 1031}));

// Nothing is applied by the player here: owning all of `parts` and opening one of them is enough.
// `opened` can also be a related item that is not used up, such as the ink 1026 in the pen row,
// which is missing from `usedUp`.
struct AssemblyCase {
    const char* name;
    std::vector<int> parts;
    int opened;
    int assembled;
    std::vector<int> usedUp;
};

// The assembly runs on a delay after opening, so each row checks that nothing has happened early
// and then that everything has.
TEST_F(CombinationTest, TwoPartsAssembleAsTheCloseUpOpensWhicheverMemberIsOpened) {
    const AssemblyCase cases[] = {
        {"rod", {1095, 1096}, 1095, 1097, {1096, 1095}},
        {"heel", {1088, 1089}, 1089, 1090, {1088, 1089}},
        {"pen, opened on the ink", {1028, 1029, 1026}, 1026, 1030, {1029, 1028}},
    };
    for (const AssemblyCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        removals.clear();
        // The parts are obtained through the item manager, which is why begin() gets an empty
        // list.
        for (int id : c.parts) ItemManager::getInstance()->getItem(id)->obtainItem();
        begin({});
        select(c.opened);
        tapSlot(c.opened);
        seconds(0.9);
        // After 0.9 s the parts are still there; after 2.1 s both are used up and the assembled
        // item shows.
        EXPECT_TRUE(removals.empty());
        seconds(1.2);
        EXPECT_EQ(removals, c.usedUp);
        EXPECT_TRUE(got(c.assembled));
        EXPECT_EQ(shown()->getItemType(), c.assembled);
        EXPECT_EQ(shown()->getRenderFile(), ItemManager::getInstance()->getItemFileName(c.assembled));
    }
    // Once assembled, opening a part again assembles nothing.
    restart();
    removals.clear();
    // With 1097 already obtained, holding both 1095 and 1096 must not start the assembly a second
    // time.
    for (int id : {1095, 1096, 1097}) ItemManager::getInstance()->getItem(id)->obtainItem();
    begin({});
    open(1095);
    seconds(2.0);
    EXPECT_TRUE(removals.empty());
}

// Opening alone makes the change, without a second item: 1120 becomes 1121 and 1137 becomes 1138.
// The old item leaves the bar and the new one gets a slot.
TEST_F(CombinationTest, TheSecondRodHandleAndTheForkTipTurnIntoTheBrokenItemAsTheyOpen) {
    for (auto [from, to] : {std::pair{1120, 1121}, std::pair{1137, 1138}}) {
        SCOPED_TRACE(from);
        restart();
        removals.clear();
        begin({from});
        open(from);
        EXPECT_EQ(removals, std::vector<int>{from});
        EXPECT_EQ(shown()->getItemType(), to);
        EXPECT_EQ(bar()->slotOf(from), -1);
        EXPECT_GE(bar()->slotOf(to), 0);
        // Closing flies to the slot of the item now shown.
        engine::RefPtr<engine::ui::ImageView> panel(view()->panel);
        // The target is read before close() starts the flight. The panel is held by a reference of
        // its own, so its position can still be read if the view lets go of it.
        engine::Vec2 slot = bar()->getItemPosition(to);
        view()->close();
        seconds(0.25);
        EXPECT_NEAR(panel->getPositionX(), slot.x, 0.01);
    }
}

// Unlike a glue repair, this one books its use-ups late: nothing is gone 2.4 s after the tap, and
// both items are gone at 2.6 s. The header stays hidden until the tint has been lifted, checked at
// 5.1 s.
TEST_F(CombinationTest, ThePumpInflatesTheRingUnderADarkTint) {
    begin({1047, 1049});
    open(1047);
    select(ItemIds::AIR_PUMP);
    tapShown();
    EXPECT_FALSE(game->header->isVisible());
    seconds(2.4);
    EXPECT_TRUE(removals.empty());
    EXPECT_EQ(played(SoundManager::fileName::AIRPOMP), 1);
    seconds(0.2);
    EXPECT_EQ(removals, (std::vector<int>{1047, 1049}));
    EXPECT_TRUE(got(ItemIds::INFLATED_SWIM_RING));
    EXPECT_EQ(shown()->getItemType(), 1048);
    EXPECT_EQ(shown()->getRenderFile(), "UkiwaBig.png");
    seconds(2.5);
    EXPECT_EQ(played(SoundManager::fileName::ITEM_MIX), 1);
    // White leaves a picture's colours as they are, so this value means that the tint is gone.
    EXPECT_EQ(shown()->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_TRUE(game->header->isVisible());
}

// Two combinations that use up one side only. Writing takes the paper 1024 and keeps the pen;
// shading takes the pencil 1129 and keeps the sheet, which stays item 1156 and merely changes from
// MusicNote_.png to MusicNote.png.
TEST_F(CombinationTest, WritingOnThePaperKeepsTheInkPenAndThePencilChangesTheSheetsPicture) {
    begin({1024, 1032});
    open(1024);
    select(ItemIds::WING_PEN_INK);
    tapShown();
    seconds(2.6);
    EXPECT_EQ(removals, std::vector<int>{1024});
    EXPECT_FALSE(used(ItemIds::WING_PEN_INK));
    EXPECT_TRUE(got(ItemIds::MUSIC_NOTE));
    EXPECT_EQ(shown()->getItemType(), 1033);

    restart();
    removals.clear();
    begin({1156, 1129});
    open(1156);
    EXPECT_EQ(shown()->getRenderFile(), "MusicNote_.png");
    select(ItemIds::PENCIL);
    tapShown();
    seconds(2.6);
    EXPECT_EQ(removals, std::vector<int>{1129});
    EXPECT_EQ(shown()->getItemType(), 1156);
    EXPECT_EQ(shown()->getRenderFile(), "MusicNote.png");
    // The sound is checked later than the picture, 3.2 s after the tap.
    seconds(0.6);
    EXPECT_EQ(played(SoundManager::fileName::ITEM_GET), 1);
}

// The drop and the tap are told apart: dropping 1154 uses up nothing, while a tap turns 1133 into
// 1134. The second tap must leave removals as it was, with its single entry.
TEST_F(CombinationTest, ThePufferfishPuffsUpOnceOnATapAndTakesTheGlueWithoutEffect) {
    begin({1133, 1154});
    open(1133);
    select(ItemIds::EVENING_BOND);
    ASSERT_TRUE(dragSlot(ItemIds::EVENING_BOND, engine::Vec2(320, 692)));
    seconds(1.0);
    EXPECT_TRUE(removals.empty()) << "taken, nothing follows";
    EXPECT_EQ(slotButton(ItemIds::EVENING_BOND)->getScale(), 1.0f);
    tapShown();
    seconds(1.05);
    EXPECT_EQ(removals, std::vector<int>{1133});
    EXPECT_TRUE(got(ItemIds::PORCUPINEFISH_BIG));
    EXPECT_EQ(shown()->getItemType(), 1134);
    tapShown();
    seconds(1.05);
    EXPECT_EQ(removals, std::vector<int>{1133});
}

// The order of steps matters: the scope goes on while the close view is hidden, a plain tap then
// shows that view, and only then does the cork fit.
TEST_F(CombinationTest, TheRifleTakesTheScopeWithItsCloseViewHiddenAndTheCorkWithItShown) {
    begin({1021, 1020, 1019});
    open(1021);
    // The test reads members that only Sniper has, so a close-up of another class has to stop it
    // here.
    auto* rifle = dynamic_cast<Sniper*>(shown());
    ASSERT_NE(rifle, nullptr);
    select(ItemIds::CORK);
    EXPECT_FALSE(rifle->canMix()) << "the cork needs the close view";
    select(ItemIds::SCOPE);
    tapShown();
    EXPECT_EQ(removals, (std::vector<int>{1020, 1021}));
    EXPECT_TRUE(got(ItemIds::RIFLE_WITH_SCOPE));
    // The bar gains the new item, but the close-up keeps its type and its base picture; the scope
    // is a separate node that has faded in by 1.05 s.
    EXPECT_EQ(rifle->getItemType(), 1021);
    EXPECT_EQ(rifle->getRenderFile(), "Sniper.png");
    seconds(1.05);
    EXPECT_EQ(rifle->scope->getOpacity(), 255);

    tapShown();
    EXPECT_TRUE(rifle->big->isVisible()) << "a tap with nothing to combine shows the close view";
    select(ItemIds::CORK);
    tapShown();
    EXPECT_EQ(removals.back(), 1019);
    EXPECT_EQ(rifle->bullet->getOpacity(), 255);
    seconds(1.6);
    // Compared with the state just before the tap, so the check holds whether the cork's animation
    // leaves the view open or closed.
    bool shownBefore = rifle->big->isVisible();
    tapShown();
    EXPECT_EQ(rifle->big->isVisible(), shownBefore) << "once the cork is in, taps toggle nothing";
}

// The pencil is dragged without select() first, unlike the other drags in these tests, so the drag
// alone has to be enough.
TEST_F(CombinationTest, TheSharpenerOpenedFirstEndsWithThePencilsPicture) {
    begin({1128, 1127});
    open(1128);
    ASSERT_TRUE(dragSlot(ItemIds::PENCIL_BROKEN, engine::Vec2(320, 692)));
    seconds(0.72);
    EXPECT_EQ(removals, (std::vector<int>{1128, 1127}));
    EXPECT_TRUE(got(ItemIds::PENCIL));
    seconds(1.05);
    EXPECT_EQ(shown()->getItemType(), 1129);
    EXPECT_EQ(shown()->getRenderFile(), "Pencil.png");
}

TEST_F(CombinationTest, TheScrewdriverMovesTheTutorialOnOnlyFromStepFour) {
    // From 4 the count moves to 5. From 3 the parts combine just the same and the count stays at
    // 3.
    for (auto [before, after] : {std::pair{4, 5}, std::pair{3, 3}}) {
        SCOPED_TRACE(before);
        restart();
        removals.clear();
        begin({});
        bar()->addItem(ItemIds::DRIVER_HANDLE, false);
        bar()->addItem(ItemIds::DRIVER_SCREW, false);
        // The step is shared static state, so each row sets it by hand before the close-up opens.
        TutorialSentence::count = before;
        open(1163);
        select(ItemIds::DRIVER_SCREW);
        tapShown();
        EXPECT_EQ(removals, (std::vector<int>{1164, 1163}));
        EXPECT_TRUE(got(ItemIds::DRIVER));
        // Checked without any wait: this result shows at once, where the plain pairs need about a
        // second.
        EXPECT_EQ(shown()->getItemType(), 1165);
        EXPECT_EQ(TutorialSentence::count, after);
        // Both parts are used up on disk, though the first use-up's refill took the second off the bar.
        for (int part : {1163, 1164}) EXPECT_EQ(savedCell(part, "isUse"), "1") << part;
        seconds(0.6);
    }
}

// Two stages on one item. The cutter is used up first and the box stays 1145 with an open picture;
// a later tap, with nothing selected, uses up the box and shows 1207. A further tap must not give
// the find again.
TEST_F(CombinationTest, TheCutterOpensTheBoxAndATapRevealsTheBonusOnce) {
    begin({1145, 1146});
    open(1145);
    select(ItemIds::EVENING_CUTTER);
    tapShown();
    EXPECT_EQ(removals, std::vector<int>{1146});
    seconds(5.1);
    EXPECT_EQ(shown()->getRenderFile(), "Cardboard_open.png");
    EXPECT_EQ(shown()->getItemType(), 1145);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());

    tapShown();
    seconds(1.05);
    EXPECT_EQ(removals.back(), 1145);
    EXPECT_TRUE(got(ItemIds::CARDBOARD_FLOWER));
    EXPECT_EQ(shown()->getItemType(), 1207);
    auto* panel = dynamic_cast<engine::ui::ImageView*>(view()->getChildren().at(0)->getChildByName("layer"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    auto* label = dynamic_cast<engine::ui::ImageView*>(panel->getChildByName("label"));
    // The expected picture is worked out from the current count, so the test does not fix how many
    // were found before.
    EXPECT_EQ(label->getRenderFile(), Constants::BonusListLayer::NUMBER(BonusListLayer::getGingerCount()));
    size_t before = removals.size();
    tapShown();
    seconds(1.05);
    EXPECT_EQ(removals.size(), before) << "the collectible is found once";
}

// The shard must ignore both a tap and a dropped item. The glint is then timed on a separate
// object, so the close-up cannot disturb it.
TEST_F(CombinationTest, TheGlassShardTakesNothingAndItsGlintSweepsEveryThreeSeconds) {
    begin({1053, 1020});
    open(1053);
    tapShown();
    select(ItemIds::SCOPE);
    ASSERT_TRUE(dragSlot(ItemIds::SCOPE, engine::Vec2(320, 692)));
    seconds(1.0);
    EXPECT_TRUE(removals.empty());
    EXPECT_EQ(shown()->getItemType(), 1053);

    BrokenGlass* glass = BrokenGlass::createWithItemType(1054);
    ASSERT_NE(glass, nullptr);
    game->addChild(glass);
    seconds(1.52);
    // The sweep starts at 100 and adds 250, giving 350 at 1.52 s. At 3.02 s it is back at 100 and
    // at 4.52 s at 350 again; the extra 0.02 s puts each check just past a turning point.
    EXPECT_NEAR(glass->slide->getPositionX(), 350, 0.5) << "1.5 s of sweep by 250";
    seconds(1.5);
    EXPECT_NEAR(glass->slide->getPositionX(), 100, 0.5) << "1.5 s of rest, then back to 100";
    seconds(1.5);
    EXPECT_NEAR(glass->slide->getPositionX(), 350, 0.5);
}

}  // namespace
}  // namespace itemtest
