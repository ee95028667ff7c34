// The boat of the right wall: the rod fishes the book up from the water beside it, the scissors
// cut the hanging line and bring the box onto the boat, and the box's digit lock opens it on
// the key. Played from the boat's close-up over the room.

#include "RightFixture.h"
#include "chapters/beach/Boat18.h"
#include "chapters/beach/BoatBox18.h"
#include "chapters/beach/BoatSea18.h"
#include "chapters/beach/BoatYarn18.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace righttest {
namespace {

using SM = SoundManager::fileName;
// These strings are what onTop, tapIn and shownIn look a layer up by, while openBeach and pushOver
// take the class, so both must name the same layer for a check to mean anything.
const char* const BOAT = "Boat18";
const char* const SEA = "BoatSea18";
const char* const YARN = "BoatYarn18";
const char* const BOX = "BoatBox18";
const char* const LOCK = "BoatBoxInput18";

using BoatTest = RightTest;

// Follows the use on one timeline: input blocked at once, the reel's sound by 2.0 s, the book by
// 4.1 s. The boat's single touch spot is tapped at both ends of the test, and it leads to the
// water first and to the line once the rod is used.
TEST_F(BoatTest, TheRodFishesTheBookUpAndTheWaterIsNotOfferedAgain) {
    openBeach<Boat18>({}, {ItemIds::BEACH_FISHING_ROD});
    EXPECT_FALSE(shownIn(BOAT, "box")) << "no box before the line is cut";
    ASSERT_TRUE(tapIn(BOAT, "touch", 0.3));
    ASSERT_TRUE(onTop(SEA));
    // The last argument is the sign that the use has begun. For the rod that is the buttons going
    // away, since the rod is only checked as used after the catch.
    useOn(ItemIds::BEACH_FISHING_ROD, SEA, "touch", true, [] { return !buttonsShown(); });
    EXPECT_FALSE(tapPath(pathIn(SEA, "touch"))) << "input is blocked while the line comes up";
    seconds(2.0);
    EXPECT_EQ(played(SM::FISHING_FINISH), 1);
    // The sound comes well ahead of the book, so at 2.0 s the catch must still be running. The
    // next 2.1 s carry it just past the 4.0 s mark.
    EXPECT_FALSE(got(ItemIds::WEDDING_BOOK));
    seconds(2.1);
    EXPECT_TRUE(got(ItemIds::WEDDING_BOOK)) << "the book at 4.0 s";
    EXPECT_TRUE(used(ItemIds::BEACH_FISHING_ROD));
    EXPECT_GE(played(SM::ITEM_GET), 1);
    closeItemView();
    seconds(0.3);
    EXPECT_TRUE(buttonsShown());
    EXPECT_TRUE(onTop(SEA)) << "the water stays open";
    back(0.3);
    ASSERT_TRUE(onTop(BOAT));
    ASSERT_TRUE(tapIn(BOAT, "touch", 0.3));
    EXPECT_TRUE(onTop(YARN)) << "with the rod used the boat leads to the line";
    EXPECT_TRUE(faultLines().empty());
}

// Starts the catch from a bar holding fourteen items, the rod being the last, so the book has to
// find a place although nothing was free when the rod was dropped.
TEST_F(BoatTest, TheBookReachesAFullBar) {
    std::vector<int> thirteen;
    // The loop ends on the count, not on an id: each skipped id pushes the last one up by one.
    // With no skip the ids would be 1085 to 1097. The book is left out because holding it
    // beforehand would make the checks below pass by themselves, the rod because it is added
    // after.
    for (int item = 1085; thirteen.size() < 13; ++item)
        if (item != ItemIds::BEACH_FISHING_ROD && item != ItemIds::WEDDING_BOOK) thirteen.push_back(item);
    thirteen.push_back(ItemIds::BEACH_FISHING_ROD);
    openBeach<BoatSea18>({}, thirteen);
    useOn(ItemIds::BEACH_FISHING_ROD, SEA, "touch", false, [] { return !buttonsShown(); });
    seconds(4.2);
    EXPECT_TRUE(got(ItemIds::WEDDING_BOOK));
    EXPECT_TRUE(ProgressManager::isHeld(ItemIds::WEDDING_BOOK)) << "using the rod refills the bar with the book in it";
    // Being held is not enough: the bar's own list must also give the book a slot, and slots count
    // from 0.
    EXPECT_GE(game()->getItemListLayer()->slotOf(ItemIds::WEDDING_BOOK), 0);
}

// The waits add up from the drop and close in on each step from both sides: 1.8 s and 2.0 s around
// the cut, 4.3 s and 4.5 s around the return to the boat, then 6.1 s for the buttons.
TEST_F(BoatTest, TheScissorsCutTheLineAndTheBoxComesDown) {
    // The rod has to be used already, otherwise the boat's touch spot would open the water instead
    // of the line.
    openBeach<Boat18>({{ItemIds::BEACH_FISHING_ROD}, {}}, {ItemIds::BEACH_SCISSORS});
    ASSERT_TRUE(tapIn(BOAT, "touch", 0.3));
    ASSERT_TRUE(onTop(YARN));
    useOn(ItemIds::BEACH_SCISSORS, YARN, "touch", true, [] { return used(ItemIds::BEACH_SCISSORS); });
    seconds(1.8);
    EXPECT_TRUE(shownIn(YARN, "yarn"));
    seconds(0.2);
    EXPECT_FALSE(shownIn(YARN, "yarn")) << "cut at 2.0 s";
    EXPECT_EQ(played(SM::SCISSORS), 1);
    seconds(2.3);
    EXPECT_TRUE(onTop(YARN));
    // The sound belongs to the box coming down on the boat, so it must stay silent as long as the
    // line's close-up is on top.
    EXPECT_EQ(played(SM::DOWN_MAN), 0);
    seconds(0.2);
    ASSERT_TRUE(onTop(BOAT)) << "popped on the black screen at 4.5 s";
    EXPECT_EQ(played(SM::DOWN_MAN), 1);
    EXPECT_TRUE(shownIn(BOAT, "box"));
    EXPECT_FALSE(shownIn(BOAT, "fishing"));
    seconds(1.6);
    EXPECT_TRUE(buttonsShown()) << "input and the buttons return at 6.0 s";
    ASSERT_TRUE(tapIn(BOAT, "touch", 0.3));
    EXPECT_TRUE(onTop(BOAT)) << "the cut boat leads nowhere";
    ASSERT_TRUE(tapIn(BOAT, "box", 0.3));
    EXPECT_TRUE(onTop(BOX));
    EXPECT_TRUE(faultLines().empty());
}

// Uses the water and the line refuse: no item, another item, the right item dropped beside.
TEST_F(BoatTest, TheWaterAndTheLineTakeOnlyTheirItemOnTheTarget) {
    struct Case {
        const char* layer;
        int right;
        int wrong;
    };
    for (const Case& c : {Case{SEA, ItemIds::BEACH_FISHING_ROD, ItemIds::TENNIS_BALL},
                          Case{YARN, ItemIds::BEACH_SCISSORS, ItemIds::TENNIS_BALL}}) {
        SCOPED_TRACE(c.layer);
        // The line's case starts with the rod used, the state in which the boat leads to the line;
        // the water's case starts from nothing used.
        startBeach(c.right == ItemIds::BEACH_SCISSORS ? playtest::Progress{{ItemIds::BEACH_FISHING_ROD}, {}}
                                                      : playtest::Progress{},
                   {c.right, c.wrong});
        if (c.right == ItemIds::BEACH_FISHING_ROD) {
            pushOver<BoatSea18>();
        } else {
            pushOver<BoatYarn18>();
        }
        // Four refusals in a row on one layer: a tap with nothing selected, a tap with the wrong
        // item selected, the wrong item dropped on the target, and the right item dropped 600 by
        // 300 away from it.
        ASSERT_TRUE(tapIn(c.layer, "touch", 0.2));
        select(c.wrong);
        ASSERT_TRUE(tapIn(c.layer, "touch", 0.2));
        dropItem({"wrong", c.wrong, true}, c.layer, "touch", engine::Vec2());
        seconds(1.0);
        dropItem({"beside", c.right, false}, c.layer, "touch", engine::Vec2(600, 300));
        seconds(1.0);
        // A use that had begun would have hidden the buttons, so this catches one that started but
        // has not yet marked its item as used.
        EXPECT_TRUE(buttonsShown()) << "nothing started";
        EXPECT_FALSE(used(c.right));
        EXPECT_FALSE(used(c.wrong));
        restart();
    }
}

// Calls mix directly, twice with no time between, which a drag could not do. The second call has
// to be turned away by the state the first one set.
TEST_F(BoatTest, ASecondDropDuringTheCatchDoesNothing) {
    openBeach<BoatSea18>({}, {ItemIds::BEACH_FISHING_ROD});
    select(ItemIds::BEACH_FISHING_ROD);
    auto* sea = top<BoatSea18>();
    ASSERT_NE(sea, nullptr);
    ASSERT_TRUE(sea->canMix());
    sea->mix();
    sea->mix();
    // The wait passes the book's 4.0 s, so a second catch begun together with the first would have
    // added its own sounds to both counts.
    seconds(4.3);
    EXPECT_EQ(played(SM::FISHING_FINISH), 1);
    EXPECT_EQ(played(SM::ITEM_GET), 1);
}

// The two close-ups are pushed one over the other on the same progress, and each is checked right
// after its push. The pictures depend on the hotel's scissors, not on the beach's.
TEST_F(BoatTest, TheHotelScissorsHideTheOldLineAndTheMan) {
    for (bool hotelScissorsUsed : {false, true}) {
        SCOPED_TRACE(hotelScissorsUsed);
        playtest::Progress progress;
        if (hotelScissorsUsed) progress.used = {ItemIds::HOTEL_SCISSORS};
        startBeach(progress);
        pushOver<BoatSea18>();
        EXPECT_EQ(shownIn(SEA, "yarn"), !hotelScissorsUsed);
        pushOver<BoatBox18>();
        EXPECT_EQ(shownIn(BOX, "man"), !hotelScissorsUsed);
        restart();
    }
}

// The box: the lock before the solve; just after it the box opens 1 s after the lock is gone;
// later visits find it shut and one tap opens it, without the key once it is taken.
TEST_F(BoatTest, TheBoxOpensOnItsNumberAndAgainOnATap) {
    // The chalk must be among the used items, because the lock does not take its answer before
    // that.
    openBeach<Boat18>({{ItemIds::BEACH_FISHING_ROD, ItemIds::BEACH_SCISSORS, ItemIds::BEACH_CHALK}, {}});
    ASSERT_TRUE(tapIn(BOAT, "box", 0.3));
    ASSERT_TRUE(tapIn(BOX, "touch", 0.3));
    ASSERT_TRUE(onTop(LOCK));
    enterDigits(BoatBoxInput18::CORRECT_PASSWORDS);
    // Each press raises a digit by one, so the number of presses follows from the answer; only a
    // lower bound is asked for here.
    EXPECT_GE(played(SM::VANITY_BTN), 4);
    // Just past the lock's 0.3 s wait after the last press.
    seconds(0.35);
    EXPECT_TRUE(complete(ConditionIds::BOAT_BOX_LOCK_SOLVED));
    EXPECT_EQ(played(SM::CORRECT), 1);
    // The entry is static and outlives the layer, so the solve puts it back to the start.
    EXPECT_EQ(BoatBoxInput18::currentPasswords, BoatBoxInput18::DEFAULT_PASSWORDS);
    seconds(1.0);
    ASSERT_TRUE(onTop(BOX)) << "the lock pops itself 1 s after the solve";
    // The opened state is recorded when the box comes back on top, while its picture stays shut
    // for another second. Leaving in between therefore does not lose it.
    EXPECT_TRUE(complete(ConditionIds::BOAT_BOX_OPENED));
    EXPECT_FALSE(shownIn(BOX, "open"));
    seconds(1.05);
    EXPECT_TRUE(shownIn(BOX, "open"));
    EXPECT_FALSE(shownIn(BOX, "touch"));
    EXPECT_GE(played(SM::DOOR_OPEN_LIGHT), 1);
    seconds(1.0);
    ASSERT_TRUE(takeable(BOX, "item"));
    ASSERT_TRUE(tapIn(BOX, "item", 0.5));
    EXPECT_TRUE(got(ItemIds::HEART_BOX_KEY));
    closeItemView();
    back(0.3);
    ASSERT_TRUE(onTop(BOAT));
    ASSERT_TRUE(tapIn(BOAT, "box", 0.3));
    EXPECT_TRUE(shownIn(BOX, "touch")) << "drawn shut on a later visit";
    EXPECT_FALSE(shownIn(BOX, "open"));
    // Cleared so that the count of one below belongs to this tap alone and not to the opening
    // after the solve.
    engine::AudioEngine::getInstance().clearPlayed();
    ASSERT_TRUE(tapIn(BOX, "touch", 0.3));
    EXPECT_TRUE(onTop(BOX)) << "no lock once it is solved";
    EXPECT_TRUE(shownIn(BOX, "open"));
    EXPECT_FALSE(shownIn(BOX, "item")) << "the key is taken";
    EXPECT_EQ(played(SM::DOOR_OPEN_LIGHT), 1);
    EXPECT_TRUE(faultLines().empty());
}

// A revisit after the solve while the key is still there: one tap shows it.
TEST_F(BoatTest, TheKeyLeftInTheBoxIsStillThereOnTheNextVisit) {
    openBeach<BoatBox18>({{ItemIds::BEACH_FISHING_ROD, ItemIds::BEACH_SCISSORS, ItemIds::BEACH_CHALK},
                          {ConditionIds::BOAT_BOX_LOCK_SOLVED, ConditionIds::BOAT_BOX_OPENED}});
    // The key is hidden while the box is drawn shut, even though both conditions are already set.
    EXPECT_FALSE(shownIn(BOX, "item"));
    ASSERT_TRUE(tapIn(BOX, "touch", 0.3));
    ASSERT_TRUE(takeable(BOX, "item"));
    ASSERT_TRUE(tapIn(BOX, "item", 0.5));
    EXPECT_TRUE(got(ItemIds::HEART_BOX_KEY));
}

}  // namespace
}  // namespace righttest
