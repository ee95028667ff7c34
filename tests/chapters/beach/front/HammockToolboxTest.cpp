// The hammock and the buried toolbox played through: the knife cuts the hammock (kept or used up
// by the sand floor's rope), the scoop digs the toolbox up (kept or used up by the heel spot), the
// toolbox's lock waits for the broken surfboard, opens the box once by itself, and the key is taken.

#include "FrontFixture.h"
#include "chapters/beach/Hammock17.h"
#include "chapters/beach/ToolboxSand17.h"
#include "chapters/beach/ToolboxSandInput17.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/ui/ImageView.h"
#include "framework/GameManager.h"

namespace fronttest {
namespace {

constexpr const char* LOCK = "ToolboxSandInput17";
// A button's state runs from 1 to K, with 0 for a blank one. The count is handed to enterBars with
// the states to reach.
constexpr int K = ToolboxSandInput17::PICTURES;

class HammockToolboxTest : public FrontTest {
protected:
    // The beach after the wedding book and the hammock: the sand close-up open.
    ToolboxSand17* openSand(playtest::Progress progress = {}, const std::vector<int>& got = {}) {
        // The progress is taken by value, so these additions stay out of the caller's copy and
        // each test lists only what differs from the common start.
        progress.used.push_back(ItemIds::WEDDING_BOOK);
        progress.completed.push_back(ConditionIds::HAMMOCK_CUT);
        return openBeach<ToolboxSand17>(progress, got);
    }
    bool backWorks() const {
        engine::Node* backButton = engine::Driver::find("GameScene/footer/back");
        // A missing button or a node that is not a widget gives a null pointer here, and the
        // answer is then false, the same as for a button that takes no touch.
        auto* widget = dynamic_cast<engine::ui::Widget*>(backButton);
        return widget && widget->isTouchEnabled();
    }
};

TEST_F(HammockToolboxTest, TheKnifeCutsTheHammockAndStaysUntilTheRopeIsCutToo) {
    // The knife has two uses, the hammock and the sand floor's rope. Cutting the hammock uses it
    // up only when the rope was cut before, so the expected value is simply ropeCut.
    for (bool ropeCut : {false, true}) {
        SCOPED_TRACE(ropeCut ? "rope cut before" : "rope not cut yet");
        playtest::Progress progress{{ItemIds::WEDDING_BOOK}, {}};
        if (ropeCut) progress.completed.push_back(ConditionIds::TURTLE_ROPE_CUT);
        openBeach<Hammock17>(progress);
        EXPECT_TRUE(shownIn("Hammock17", "man"));
        dragOnto(ItemIds::BEACH_KNIFE, "Hammock17", "touch");
        EXPECT_TRUE(complete(ConditionIds::HAMMOCK_CUT));
        EXPECT_EQ(used(ItemIds::BEACH_KNIFE), ropeCut);
        EXPECT_EQ(played(SoundManager::fileName::GREATE), 1);
        EXPECT_FALSE(buttonsShown());
        // The drop's mix was 0.05 s ago: the pop comes 3.5 s after it, on the black screen.
        seconds(3.35);
        EXPECT_TRUE(onTop("Hammock17"));
        // Counted from the mix, the first check falls at 3.40 s, before the pop, and this one at
        // 3.55 s, just after it. The fall is heard by 4.10 s and touches are accepted again by
        // 5.10 s.
        seconds(0.15);
        EXPECT_TRUE(onTop(BEACH_ROOM));
        EXPECT_EQ(played(SoundManager::fileName::KNIFE), 1);
        seconds(0.55);
        EXPECT_EQ(played(SoundManager::fileName::DOWN_MAN), 1);
        seconds(1.0);
        EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
        // Both rounds expect exactly one play of each sound and an unused or newly used knife, so
        // the second must not inherit anything from the first.
        restart();
    }
}

TEST_F(HammockToolboxTest, ASecondCutWhileTheFirstPlaysDoesNothing) {
    Hammock17* hammock = openBeach<Hammock17>({{ItemIds::WEDDING_BOOK}, {}});
    select(ItemIds::BEACH_KNIFE);
    ASSERT_TRUE(tapIn("Hammock17", "touch", 0.5));
    ASSERT_TRUE(complete(ConditionIds::HAMMOCK_CUT));
    // A drop let go just before the block, arriving now.
    ASSERT_TRUE(hammock->canMix());
    hammock->mix();
    // Six seconds outlast the whole scene of about five, so a second scene started by mistake
    // would have sounded or popped by now.
    seconds(6.0);
    EXPECT_EQ(played(SoundManager::fileName::GREATE), 1);
    EXPECT_EQ(played(SoundManager::fileName::KNIFE), 1);
    EXPECT_TRUE(onTop(BEACH_ROOM));
    // One layer left means one pop: the hammock went and the room stayed.
    EXPECT_EQ(depth(), 1u);
}

TEST_F(HammockToolboxTest, TheHammockDressesItsBandsUnderItsOwnOddName) {
    // Both pictures are put on disk so that the outcome depends on the name the hammock asks for.
    // The top band finds its file under the odd spelling, while the bottom one has a file only
    // under the class's name, does not use it and turns black.
    writableFile("texture/Hanmock17 3.png");
    writableFile("texture/Hammock17 4.png");
    openBeach<Hammock17>({{ItemIds::WEDDING_BOOK}, {}});
    auto* top = dynamic_cast<engine::ui::ImageView*>(nodeIn("Hammock17", "obj_top"));
    auto* bottom = dynamic_cast<engine::ui::ImageView*>(nodeIn("Hammock17", "object_bottom"));
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    EXPECT_NE(top->getRenderFile().find("texture/Hanmock17 3.png"), std::string::npos);
    EXPECT_EQ(bottom->getRenderFile().find("Hammock17 4.png"), std::string::npos) << "not the class's name";
    EXPECT_EQ(bottom->getColor(), engine::Color3B::BLACK);
}

TEST_F(HammockToolboxTest, ASecondDigWhileTheFirstPlaysDoesNothing) {
    ToolboxSand17* sand = openSand();
    select(ItemIds::SCOOP);
    ASSERT_TRUE(tapIn("ToolboxSand17", "touch", 0.5));
    ASSERT_TRUE(complete(ConditionIds::SAND_TOOLBOX_DUG));
    // The toolbox is still transparent: a drop let go just before the block would be taken.
    ASSERT_EQ(opacityIn("ToolboxSand17", "toolbox"), 0);
    ASSERT_TRUE(sand->canMix());
    sand->mix();
    // With the 0.5 s before, this reaches 3.5 s, past the end of a dig, which lies between 2.9 and
    // 3.1 s. One scoop sound and unblocked touches then show that no second dig began.
    seconds(3.0);
    EXPECT_EQ(played(SoundManager::fileName::SCOOP), 1);
    EXPECT_EQ(opacityIn("ToolboxSand17", "toolbox"), 255);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
}

TEST_F(HammockToolboxTest, TheHammockDrawsWhoIsThereFromTheItems) {
    // All four items are used at once, so the test shows that the figures can be drawn together,
    // not which item brings which figure.
    openBeach<Hammock17>({{ItemIds::WEDDING_BOOK, ItemIds::HEEL, ItemIds::ICE_PICK, ItemIds::BEACH_CHALK}, {}});
    for (const char* node : {"man", "woman", "open", "police"}) EXPECT_TRUE(shownIn("Hammock17", node)) << node;
    EXPECT_EQ(opacityIn("Hammock17", "action"), 0);
}

TEST_F(HammockToolboxTest, TheScoopDigsTheToolboxUpAndStaysUntilTheHeelSpotIsDug) {
    for (bool heelDug : {false, true}) {
        SCOPED_TRACE(heelDug ? "heel dug before" : "heel not dug yet");
        std::vector<int> got;
        // Holding the broken heel is what tells that the heel spot has been dug; no condition is
        // set for it. The scoop is used up by this dig only in that case.
        if (heelDug) got.push_back(ItemIds::HEEL_BROKEN);
        openSand({}, got);
        EXPECT_EQ(opacityIn("ToolboxSand17", "toolbox"), 0);
        // Nothing selected: a tap on the sand does nothing.
        ASSERT_TRUE(tapIn("ToolboxSand17", "touch", 0.3));
        EXPECT_TRUE(onTop("ToolboxSand17"));
        EXPECT_FALSE(complete(ConditionIds::SAND_TOOLBOX_DUG));

        select(ItemIds::SCOOP);
        // No time passes after the tap, so the checks below see the very start of the dig: the
        // condition, the scoop's use, the sound and the block on touches all come before the
        // animation.
        ASSERT_TRUE(tapIn("ToolboxSand17", "touch", 0.0));
        EXPECT_TRUE(complete(ConditionIds::SAND_TOOLBOX_DUG));
        EXPECT_EQ(used(ItemIds::SCOOP), heelDug);
        EXPECT_EQ(played(SoundManager::fileName::SCOOP), 1);
        EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
        seconds(2.9);
        EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
        seconds(0.2);
        EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
        EXPECT_EQ(opacityIn("ToolboxSand17", "toolbox"), 255);
        EXPECT_EQ(opacityIn("ToolboxSand17", "action"), 0);
        EXPECT_TRUE(onTop("ToolboxSand17")) << "the close-up stays open";
        restart();
    }
}

TEST_F(HammockToolboxTest, LeftDuringTheDigTheNextStartFindsTheToolboxUncovered) {
    openSand();
    select(ItemIds::SCOOP);
    // One second in, the dig is still running and touches are blocked, so only what was written at
    // its start can survive the kill.
    ASSERT_TRUE(tapIn("ToolboxSand17", "touch", 1.0));
    kill();
    EXPECT_EQ(saved("Condition.csv", ConditionIds::SAND_TOOLBOX_DUG, "isComplate"), "1")
        << "written at the dig's start";
    // This start names the wedding book and the hammock but not the dug toolbox, so the toolbox
    // can be visible only because of the save.
    openSand();
    EXPECT_EQ(opacityIn("ToolboxSand17", "toolbox"), 255);
    ASSERT_TRUE(tapIn("ToolboxSand17", "touch", 0.3));
    EXPECT_TRUE(onTop(LOCK));
}

TEST_F(HammockToolboxTest, TheUncoveredToolboxRefusesTheScoopAndATapOpensTheLock) {
    openSand({{}, {ConditionIds::SAND_TOOLBOX_DUG}});
    EXPECT_EQ(opacityIn("ToolboxSand17", "toolbox"), 255);
    dragOnto(ItemIds::SCOOP, "ToolboxSand17", "touch");
    EXPECT_EQ(played(SoundManager::fileName::SCOOP), 0);
    EXPECT_FALSE(used(ItemIds::SCOOP));
    EXPECT_TRUE(onTop("ToolboxSand17")) << "a refused drop pushes nothing";
    // The refused drop must not leave the scoop selected, or the next tap could count as using it
    // on the sand and not as a plain tap.
    ItemManager::getInstance()->resetCurrentItemType();
    ASSERT_TRUE(tapIn("ToolboxSand17", "touch", 0.3));
    EXPECT_TRUE(onTop(LOCK));
}

TEST_F(HammockToolboxTest, TheLockWaitsForTheBrokenSurfboardThenSolvesAsItOpens) {
    openSand({{}, {ConditionIds::SAND_TOOLBOX_DUG}});
    ASSERT_TRUE(tapIn("ToolboxSand17", "touch", 0.3));
    ASSERT_TRUE(onTop(LOCK));
    enterBars(LOCK, ToolboxSandInput17::CORRECT_BAR_LIST, K);
    // The right states alone are not enough: until the surfboard has been used the lock neither
    // solves nor blocks the way back.
    seconds(1.0);
    EXPECT_FALSE(complete(ConditionIds::SAND_TOOLBOX_LOCK_SOLVED));
    EXPECT_TRUE(backWorks());
    back(0.3);
    ASSERT_TRUE(onTop("ToolboxSand17"));
    // The list is static and outlives the lock's layer, which is how the answer is still there on
    // the next visit. The fixture has to reset it between tests for the same reason.
    EXPECT_EQ(ToolboxSandInput17::currentBarList, ToolboxSandInput17::CORRECT_BAR_LIST) << "the states stay";

    // The surfboard is used elsewhere meanwhile; the lock opened again solves without a tap.
    ItemManager::getInstance()->getItem(ItemIds::SURFBOARD_BROKEN)->use();
    // The zero wait makes the times below count from the push of the lock. The answer is still
    // pending at 0.25 s and solved by 0.40 s, with no button touched.
    ASSERT_TRUE(tapIn("ToolboxSand17", "touch", 0.0));
    ASSERT_TRUE(onTop(LOCK));
    seconds(0.25);
    EXPECT_FALSE(complete(ConditionIds::SAND_TOOLBOX_LOCK_SOLVED));
    EXPECT_FALSE(backWorks()) << "the back button is dead while the answer waits";
    seconds(0.15);
    ASSERT_TRUE(complete(ConditionIds::SAND_TOOLBOX_LOCK_SOLVED));
    // Solving puts the buttons back to their default states, whereas leaving the lock unsolved
    // keeps them.
    EXPECT_EQ(ToolboxSandInput17::currentBarList, ToolboxSandInput17::DEFAULT_BAR_LIST);
    seconds(1.0);
    ASSERT_TRUE(onTop("ToolboxSand17"));
    EXPECT_TRUE(complete(ConditionIds::SAND_TOOLBOX_OPENED));
    // The opening is recorded as soon as the box returns, about a second before it is drawn, so
    // the condition and the picture differ for that moment.
    EXPECT_FALSE(shownIn("ToolboxSand17", "open"));
    seconds(1.05);
    EXPECT_TRUE(shownIn("ToolboxSand17", "open"));
    EXPECT_EQ(played(SoundManager::fileName::OPEN_RANGE), 1);
    seconds(1.0);
    ASSERT_TRUE(takeable("ToolboxSand17", "item"));
    ASSERT_TRUE(tapIn("ToolboxSand17", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::COTTAGE_KEY));
}

TEST_F(HammockToolboxTest, ALaterVisitDrawsTheBoxShutUntilATapOpensIt) {
    for (bool keyTaken : {false, true}) {
        SCOPED_TRACE(keyTaken ? "key taken" : "key inside");
        std::vector<int> got;
        if (keyTaken) got.push_back(ItemIds::COTTAGE_KEY);
        openSand({{},
                  {ConditionIds::SAND_TOOLBOX_DUG, ConditionIds::SAND_TOOLBOX_LOCK_SOLVED,
                   ConditionIds::SAND_TOOLBOX_OPENED}},
                 got);
        // The box opens by itself within about 1.05 s on the first visit, so two seconds are
        // enough to show that a later visit does not repeat it.
        seconds(2.0);
        EXPECT_FALSE(shownIn("ToolboxSand17", "open"));
        ASSERT_TRUE(tapIn("ToolboxSand17", "touch", 0.1));
        EXPECT_TRUE(shownIn("ToolboxSand17", "open"));
        // The opened box must still be empty for a player who has the key, or the key could be
        // taken twice.
        EXPECT_EQ(shownIn("ToolboxSand17", "item"), !keyTaken);
        EXPECT_EQ(played(SoundManager::fileName::OPEN_RANGE), 1);
        restart();
    }
}

// The name labels the case in a failure's trace, and the states are listed one per button from
// left to right in the answer's order.
struct WrongEntry {
    const char* name;
    std::vector<int> states;
};

TEST_F(HammockToolboxTest, WrongEntriesNeverSolveEvenWithTheSurfboardUsed) {
    const std::vector<int>& a = ToolboxSandInput17::CORRECT_BAR_LIST;
    // The modulo keeps the changed state among the pictures: a middle state equal to K becomes 1,
    // and a smaller one goes up by one, so it never becomes blank.
    const WrongEntry entries[] = {
        {"untouched", {0, 0, 0}},
        {"the middle button one past", {a[0], a[1] % K + 1, a[2]}},
        {"the answer shifted", {a[1], a[2], a[0]}},
        {"the first button blank", {0, a[1], a[2]}},
    };
    for (const WrongEntry& entry : entries) {
        SCOPED_TRACE(entry.name);
        // A shifted answer would equal the real one if its three states were alike, and the case
        // would then test nothing, so this is checked first.
        ASSERT_NE(entry.states, a);
        // The surfboard is already used, which leaves the wrong states as the only thing keeping
        // the lock shut.
        openSand({{ItemIds::SURFBOARD_BROKEN}, {ConditionIds::SAND_TOOLBOX_DUG}});
        ASSERT_TRUE(tapIn("ToolboxSand17", "touch", 0.3));
        enterBars(LOCK, entry.states, K);
        seconds(1.0);
        EXPECT_FALSE(complete(ConditionIds::SAND_TOOLBOX_LOCK_SOLVED));
        // The back button is dead only while a right answer waits to be solved, so a working one
        // shows that nothing is pending.
        EXPECT_TRUE(backWorks());
        EXPECT_EQ(ToolboxSandInput17::currentBarList, entry.states);
        restart();
    }
}

}  // namespace
}  // namespace fronttest
