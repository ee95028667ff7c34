// The parasol corner of the beach front played through: the table's three close-ups in either
// order of the shaker and the ice pick, the chalk picked up, the board cleaned and then written
// on, the float ring burst; the timings of the blocks and the self-close.

#include "FrontFixture.h"
#include "chapters/beach/Chair17.h"
#include "chapters/beach/MenuSign17.h"
#include "chapters/beach/Parasol17.h"
#include "chapters/beach/ParasolClose17.h"
#include "chapters/beach/ParasolUkiwa17.h"
#include "chapters/beach/Table17.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "framework/GameManager.h"

namespace fronttest {
namespace {

using ParasolCornerTest = FrontTest;

// The ring is left alone here, so the parasol stays closed and the shaker alone decides where a
// tap on the table leads: to ParasolClose17 before the drink is served, to Table17 after it. The
// chalk can therefore be got without the ice pick.
TEST_F(ParasolCornerTest, TheDrinkServedUnderTheClosedParasolLeadsToTheChalk) {
    openBeach<Chair17>();
    EXPECT_TRUE(shownIn("Chair17", "parasol"));
    EXPECT_FALSE(shownIn("Chair17", "open"));
    EXPECT_FALSE(shownIn("Chair17", "cheers"));
    ASSERT_TRUE(tapIn("Chair17", "table", 0.3));
    ASSERT_TRUE(onTop("ParasolClose17"));
    EXPECT_EQ(opacityIn("ParasolClose17", "juice"), 0);

    // The use, the sound and the hidden buttons are checked before any further wait, so they
    // belong to the drop itself. The juice and the return of the buttons are checked 1.1 s later,
    // when the pour must be over.
    dragOnto(ItemIds::SHAKER, "ParasolClose17", "touch");
    EXPECT_TRUE(used(ItemIds::SHAKER));
    EXPECT_EQ(played(SoundManager::fileName::TEA_SHORT), 1);
    EXPECT_FALSE(buttonsShown()) << "the pour hides the header and footer";
    seconds(1.1);
    EXPECT_EQ(opacityIn("ParasolClose17", "juice"), 255);
    EXPECT_TRUE(buttonsShown());
    EXPECT_TRUE(onTop("ParasolClose17")) << "the close-up stays open";

    // The pour does not close the close-up, so the player leaves by the back button. The corner
    // then has to show the served drink, although "cheers" was hidden when it was first opened.
    back(0.3);
    ASSERT_TRUE(onTop("Chair17"));
    EXPECT_TRUE(shownIn("Chair17", "cheers"));
    EXPECT_TRUE(shownIn("Chair17", "glass_empty"));
    ASSERT_TRUE(tapIn("Chair17", "table", 0.3));
    ASSERT_TRUE(onTop("Table17"));
    ASSERT_TRUE(takeable("Table17", "item"));
    ASSERT_TRUE(tapIn("Table17", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::BEACH_CHALK));
    closeItemView();
    // The chalk is a one-time pick-up: once got it must be gone from the table, or a second tap
    // could give it again.
    EXPECT_FALSE(takeable("Table17", "item"));
}

// The opposite order to the test above: the ice pick goes first, so the drink is served in
// Parasol17 and not in ParasolClose17. Both orders must end at Table17, or one of them would cut
// the player off from the chalk.
TEST_F(ParasolCornerTest, TheRingBurstFirstOpensTheParasolAndTheTableThenServesThere) {
    openBeach<Chair17>();
    ASSERT_TRUE(tapIn("Chair17", "parasol", 0.3));
    ASSERT_TRUE(onTop("ParasolUkiwa17"));
    select(ItemIds::ICE_PICK);
    // The tap adds no wait, so the times below count from the burst: ring still on top at 3.4 s,
    // corner back and CRACKER heard at 3.55 s, DOWN_MAN heard by 4.1 s, input free by 5.6 s. The
    // pop due at 2 + 1.5 = 3.5 s falls between the first two checks; a wait added to the tap would
    // push it out of that window.
    ASSERT_TRUE(tapIn("ParasolUkiwa17", "touch", 0.0));
    EXPECT_TRUE(used(ItemIds::ICE_PICK));
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    seconds(3.4);
    EXPECT_TRUE(onTop("ParasolUkiwa17")) << "popped on the black screen, 1.5 s into the fade that starts at 2 s";
    EXPECT_EQ(played(SoundManager::fileName::CRACKER), 0);
    seconds(0.15);
    ASSERT_TRUE(onTop("Chair17"));
    EXPECT_EQ(played(SoundManager::fileName::CRACKER), 1);
    // DOWN_MAN must be a separate, later step: not yet heard when the corner appears, heard within
    // the next 0.55 s.
    EXPECT_EQ(played(SoundManager::fileName::DOWN_MAN), 0);
    seconds(0.55);
    EXPECT_EQ(played(SoundManager::fileName::DOWN_MAN), 1);
    seconds(1.5);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents()) << "input returns 5 s after the burst";

    EXPECT_FALSE(shownIn("Chair17", "parasol")) << "the ring can no longer be reached";
    EXPECT_TRUE(shownIn("Chair17", "open"));
    EXPECT_TRUE(shownIn("Chair17", "mermaid"));
    // The same table spot as in the closed case now opens the other close-up, because the corner
    // picks the layer by the state of the parasol while the shaker is unused.
    ASSERT_TRUE(tapIn("Chair17", "table", 0.3));
    ASSERT_TRUE(onTop("Parasol17"));
    dragOnto(ItemIds::SHAKER, "Parasol17", "touch");
    EXPECT_TRUE(used(ItemIds::SHAKER));
    seconds(1.2);
    back(0.3);
    // Once the shaker is used the table leads to Table17 here too, so the serving close-up cannot
    // be reached from the corner a second time.
    ASSERT_TRUE(tapIn("Chair17", "table", 0.3));
    EXPECT_TRUE(onTop("Table17"));
}

// The shaker outranks the parasol when the corner chooses a layer. With the ice pick held but not
// used the parasol is still closed, yet the table must skip ParasolClose17.
TEST_F(ParasolCornerTest, AfterTheDrinkTheTableOpensTable17EvenWithTheRingStillOnTheParasol) {
    // The first argument is the progress, made of the items already used and then the conditions
    // already completed; the second lists the items held but not used.
    openBeach<Chair17>({{ItemIds::SHAKER}, {}}, {ItemIds::ICE_PICK});
    EXPECT_TRUE(shownIn("Chair17", "parasol"));
    ASSERT_TRUE(tapIn("Chair17", "table", 0.3));
    EXPECT_TRUE(onTop("Table17"));
}

// The order is cleaner first, chalk second. The test tries the wrong order before the right one on
// the same board, so it also shows that the refused chalk is not lost and still works later.
TEST_F(ParasolCornerTest, TheBoardIsCleanedThenWrittenOnAndKeepsItsLook) {
    openBeach<Chair17>({}, {ItemIds::BEACH_CHALK, ItemIds::BEACH_CLEANER});
    ASSERT_TRUE(tapIn("Chair17", "board", 0.3));
    ASSERT_TRUE(onTop("MenuSign17"));
    EXPECT_EQ(opacityIn("MenuSign17", "close"), 255);
    EXPECT_EQ(opacityIn("MenuSign17", "open"), 0);

    // The chalk before the cleaning: a tap with it selected and a drop of it both do nothing.
    select(ItemIds::BEACH_CHALK);
    // The assertion is that the tap lands on the node; the refusal is seen only in the chalk
    // staying unused and the CHALK sound staying at zero.
    ASSERT_TRUE(tapIn("MenuSign17", "touch", 0.3));
    EXPECT_FALSE(used(ItemIds::BEACH_CHALK));
    dragOnto(ItemIds::BEACH_CHALK, "MenuSign17", "touch");
    EXPECT_FALSE(used(ItemIds::BEACH_CHALK));
    EXPECT_EQ(played(SoundManager::fileName::CHALK), 0);

    dragOnto(ItemIds::BEACH_CLEANER, "MenuSign17", "touch");
    ASSERT_TRUE(used(ItemIds::BEACH_CLEANER));
    // The drop's mix ran 0.05 s ago; the eraser sounds 2 s after it.
    seconds(1.9);
    // Counted from the mix this is 0.05 + 1.9 = 1.95 s, just short of the eraser's 2 s; the next
    // 0.1 s makes 2.05 s and takes it past.
    EXPECT_EQ(played(SoundManager::fileName::ERASER), 0);
    seconds(0.1);
    EXPECT_EQ(played(SoundManager::fileName::ERASER), 1);
    // The clock goes from 2.05 s to 5.75 s, still blocked, and then to 5.95 s, free. The cleaner's
    // end must fall between these two, so a change to its length has to be followed here.
    seconds(3.7);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents()) << "blocked until the cleaner's end";
    EXPECT_FALSE(buttonsShown());
    seconds(0.2);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_TRUE(buttonsShown());
    EXPECT_EQ(opacityIn("MenuSign17", "close"), 0);
    EXPECT_TRUE(onTop("MenuSign17"));

    select(ItemIds::BEACH_CHALK);
    // No wait after the tap, so that 6.9 s and 7.1 s lie on either side of the 7 s block. The
    // default style of 0.3 s used elsewhere would put the first check at 7.2 s.
    ASSERT_TRUE(tapIn("MenuSign17", "touch", 0.0));
    ASSERT_TRUE(used(ItemIds::BEACH_CHALK));
    seconds(6.9);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents()) << "the writing blocks for exactly 7 s";
    seconds(0.2);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_TRUE(buttonsShown());
    EXPECT_EQ(played(SoundManager::fileName::CHALK), 1);
    EXPECT_EQ(opacityIn("MenuSign17", "open"), 255);
    EXPECT_EQ(opacityIn("MenuSign17", "police"), 255);
    EXPECT_EQ(opacityIn("MenuSign17", "chalk"), 0);

    back(0.3);
    ASSERT_TRUE(onTop("Chair17"));
    EXPECT_FALSE(shownIn("Chair17", "rakugaki"));
    EXPECT_TRUE(shownIn("Chair17", "str"));
    EXPECT_TRUE(shownIn("Chair17", "police"));
    // The board is opened anew and read after 0.3 s, far sooner than the 7 s writing could run, so
    // the written look must come from the used items and not from a replayed animation.
    ASSERT_TRUE(tapIn("Chair17", "board", 0.3));
    EXPECT_EQ(opacityIn("MenuSign17", "close"), 0);
    EXPECT_EQ(opacityIn("MenuSign17", "open"), 255);
    EXPECT_EQ(opacityIn("MenuSign17", "police"), 255);
}

// The table close-ups' looks, redrawn from the items.
struct TableLook {
    const char* name;
    std::vector<int> used;
    // Chooses which of the two layers the row opens; the ice pick is not in the row's used items,
    // since the layer is opened directly and not through the corner.
    bool parasolOpen;
    bool wedding;
    // Checked only for Parasol17; in the rows with the parasol closed the value is not read.
    bool empty;
    // Expected for both "police" and "str", which appear together once the chalk is used.
    bool police;
};

TEST_F(ParasolCornerTest, TheTwoTableCloseUpsDrawTheirPeopleFromTheItems) {
    // The heel works in opposite ways on "wedding": it brings the node in under the closed parasol
    // and removes it under the open one. Copying a row from one layer to the other without turning
    // the value round would give a wrong expectation.
    const TableLook looks[] = {
        {"closed, nothing used", {}, false, false, false, false},
        {"closed, heel used", {ItemIds::HEEL}, false, true, false, false},
        {"open, nothing used", {}, true, true, true, false},
        {"open, heel used", {ItemIds::HEEL}, true, false, true, false},
        {"open, book and chalk used", {ItemIds::WEDDING_BOOK, ItemIds::BEACH_CHALK}, true, true, false, true},
    };
    for (const TableLook& look : looks) {
        SCOPED_TRACE(look.name);
        const char* layer = look.parasolOpen ? "Parasol17" : "ParasolClose17";
        if (look.parasolOpen) {
            openBeach<Parasol17>({look.used, {}});
            EXPECT_EQ(shownIn(layer, "empty"), look.empty);
        } else {
            openBeach<ParasolClose17>({look.used, {}});
        }
        EXPECT_EQ(shownIn(layer, "wedding"), look.wedding);
        EXPECT_EQ(shownIn(layer, "police"), look.police);
        EXPECT_EQ(shownIn(layer, "str"), look.police);
        // No row uses the cleaner, so the scribble is expected throughout, even in the row where
        // the chalk is used.
        EXPECT_TRUE(shownIn(layer, "rakugaki"));
        // Ends the row, so that the next look is drawn from its own used items.
        restart();
    }
}

// The cleaner is used but the chalk is not, the state between the two steps on the board: the
// scribble is gone and the police have not come.
TEST_F(ParasolCornerTest, TheCornerDrawsTheStoryFromItemsAndTheHammock) {
    openBeach<Chair17>({{ItemIds::HEEL, ItemIds::WEDDING_BOOK, ItemIds::BEACH_CLEANER}, {ConditionIds::HAMMOCK_CUT}});
    EXPECT_TRUE(shownIn("Chair17", "man"));
    EXPECT_TRUE(shownIn("Chair17", "woman"));
    EXPECT_TRUE(shownIn("Chair17", "center"));
    EXPECT_FALSE(shownIn("Chair17", "rakugaki"));
    EXPECT_FALSE(shownIn("Chair17", "police"));
    EXPECT_TRUE(shownIn("Chair17", "towel")) << "the bag lock's clue is always there";
}

TEST_F(ParasolCornerTest, TheFloatRingShowsTheCleanerGoneAndRefusesOtherItems) {
    openBeach<ParasolUkiwa17>({{ItemIds::BEACH_CLEANER}, {}}, {ItemIds::SHAKER});
    EXPECT_TRUE(shownIn("ParasolUkiwa17", "empty"));
    dragOnto(ItemIds::SHAKER, "ParasolUkiwa17", "touch");
    EXPECT_FALSE(used(ItemIds::SHAKER));
    // A burst would have left this close-up about 3.5 s after the use, so 4 s is long enough to
    // show that the shaker started nothing.
    seconds(4.0);
    EXPECT_TRUE(onTop("ParasolUkiwa17"));
}

}  // namespace
}  // namespace fronttest
