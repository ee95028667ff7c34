// The TV board by day and its three cabinets: which door is locked by what, the doors opening by
// themselves once, then toggled by taps; the keyhole, the broken and the mended books.

#include <functional>

#include "TvDayFixture.h"
#include "chapters/hotel_day/TvBoard9.h"
#include "chapters/hotel_day/TvBoardBooks9.h"
#include "chapters/hotel_day/TvBoardBooksBroken9.h"
#include "chapters/hotel_day/TvBoardCenter9.h"
#include "chapters/hotel_day/TvBoardKey9.h"
#include "chapters/hotel_day/TvBoardLeft9.h"
#include "chapters/hotel_day/TvBoardRight9.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace tvday {
namespace {

using SM = SoundManager::fileName;

// Walks the three cabinets of the TV board, reading a door's state from its scale: 1.0 is shut,
// 1.12 is open. A locked door sends each tap to its own lock layer. The first drawing after the
// unlocking opens the door by itself and the taps toggle it from then on, so tests that want a
// plain toggling door start with the opened conditions already set. Apart from the doors, using
// the book swaps the broken row for the mended one on the board and in the cabinets.
class TvCabinetsTest : public TvDayTest {
protected:
    // A point of the cabinet's view that no spot covers.
    static engine::Vec2 besideTheDoor(const std::string& cabinet) {
        // The point is given in the front view's own space and converted, so it stays on the same
        // part of the picture wherever the view is placed. (-1, -1) stands for a cabinet that is
        // not in the tree.
        engine::Node* front = engine::Driver::find("GameScene/layer/" + cabinet + "/front");
        return front ? front->convertToWorldSpace(engine::Vec2(40, 700)) : engine::Vec2(-1, -1);
    }
    // The key turned in the keyhole over the left cabinet: dragged from the bar or selected and
    // tapped there.
    void turnKey(bool drag) {
        // The lambda is how useOn() can tell that the key has been taken, whichever way it was
        // brought there.
        useOn(ItemIds::TV_BOARD_KEY, "TvBoardKey9", "touch", drag, [] { return used(ItemIds::TV_BOARD_KEY); });
    }
};

TEST_F(TvCabinetsTest, TheBoardOpensEachCabinetAndEachLockedDoorItsOwnLock) {
    struct Case {
        const char* spot;
        const char* cabinet;
        const char* lock;
    };
    const Case cases[] = {{"left", "TvBoardLeft9", "TvBoardKey9"},
                          {"center", "TvBoardCenter9", "TvBoardCenterInput9"},
                          {"right", "TvBoardRight9", "TvBoardRightInput9"}};
    // The key is held but not selected, so a tap on the left door leads to the keyhole and turns
    // nothing.
    openDay<TvBoard9>({}, {ItemIds::TV_BOARD_KEY});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cabinet);
        ASSERT_TRUE(tapIn("TvBoard9", c.spot, 0.3));
        ASSERT_EQ(topName(), c.cabinet);
        EXPECT_FLOAT_EQ(doorScale(c.cabinet), 1.0f);
        EXPECT_FALSE(shownIn(c.cabinet, "open/item"));
        // A tap beside a shut door does nothing.
        ASSERT_TRUE(engine::Driver().tap(besideTheDoor(c.cabinet)));
        seconds(0.3);
        // No closing sound means that the tap was not taken as shutting a door that is already
        // shut.
        EXPECT_EQ(played(SM::DOOR_CLOSE_LIGHT), 0);
        for (int visit = 0; visit < 2; ++visit) {
            ASSERT_TRUE(tapIn(c.cabinet, "touch", 0.3));
            EXPECT_EQ(topName(), c.lock) << "every tap while locked, the key held or not";
            back(0.3);
            ASSERT_EQ(topName(), c.cabinet);
            // A door that opens by itself starts 0.9 s after its cabinet is drawn, so one second
            // is enough to catch a wrong opening.
            seconds(1.0);
            EXPECT_FLOAT_EQ(doorScale(c.cabinet), 1.0f) << "left locked, the door stays shut";
        }
        back(0.3);
    }
    EXPECT_FALSE(complete(ConditionIds::TV_LEFT_CABINET_OPENED));
}

// Steps through the turn in small waits placed around each event. From 4.95 s, adding 0.1 gives
// 5.05, just after the keyhole's pop; 0.85 more gives 5.9, with the door still at 1.0; 0.1 more
// gives 6.0, with the door moving; and 0.3 more finds it fully open.
TEST_F(TvCabinetsTest, TheTurnedKeyOpensTheLeftDoor5Point9SecondsLaterAndTheBookIsTaken) {
    for (bool drag : {true, false}) {
        SCOPED_TRACE(drag ? "dragged" : "selected and tapped");
        restart();
        openDay<TvBoardLeft9>({}, {ItemIds::TV_BOARD_KEY});
        ASSERT_TRUE(tapIn("TvBoardLeft9", "touch", 0.3));
        ASSERT_EQ(topName(), "TvBoardKey9");
        ASSERT_NO_FATAL_FAILURE(turnKey(drag));
        EXPECT_TRUE(savedUsed(ItemIds::TV_BOARD_KEY));
        EXPECT_FALSE(buttonsShown());
        seconds(2.5);
        EXPECT_EQ(played(SM::DOOR_OPEN_LIGHT), 1);
        seconds(2.4);  // 4.95 s into the turn
        EXPECT_EQ(topName(), "TvBoardKey9");
        seconds(0.1);
        ASSERT_EQ(topName(), "TvBoardLeft9") << "the keyhole pops itself 5 s into the turn";
        EXPECT_TRUE(savedComplete(ConditionIds::TV_LEFT_CABINET_OPENED));
        seconds(0.85);
        EXPECT_FLOAT_EQ(doorScale("TvBoardLeft9"), 1.0f);
        seconds(0.1);
        EXPECT_GT(doorScale("TvBoardLeft9"), 1.0f) << "the door opens 5.9 s after the turn";
        EXPECT_TRUE(shownIn("TvBoardLeft9", "open/item")) << "shown from the start of the opening";
        // Being shown and being takeable are two separate states: the item is visible through the
        // whole opening, but a tap gets it only at the end.
        EXPECT_FALSE(itemTakeable("TvBoardLeft9")) << "but not taken before the door stands open";
        seconds(0.3);
        EXPECT_FLOAT_EQ(doorScale("TvBoardLeft9"), 1.12f);
        EXPECT_TRUE(itemTakeable("TvBoardLeft9"));
        EXPECT_EQ(played(SM::DRAWER_OPEN), 1);
        ASSERT_TRUE(tapIn("TvBoardLeft9", "open/item", 1.0));
        EXPECT_TRUE(savedGot(ItemIds::BOOK));
        closeItemView();
        // Shut and opened again: the book is gone for good, the keyhole never comes back.
        ASSERT_TRUE(tapIn("TvBoardLeft9", "touch", 0.3));
        EXPECT_FLOAT_EQ(doorScale("TvBoardLeft9"), 1.0f);
        ASSERT_TRUE(tapIn("TvBoardLeft9", "touch", 0.3));
        EXPECT_EQ(topName(), "TvBoardLeft9");
        EXPECT_FLOAT_EQ(doorScale("TvBoardLeft9"), 1.12f);
        EXPECT_FALSE(shownIn("TvBoardLeft9", "open/item"));
    }
}

TEST_F(TvCabinetsTest, TheKeyholeUsesUpTheKeyThatTurnedEvenWithAnotherItemSelectedAndTurnsOnce) {
    openDay<TvBoardKey9>({}, {ItemIds::TV_BOARD_KEY, ItemIds::BOOK});
    // The book selected, the key dragged: the key is the item that turns.
    select(ItemIds::BOOK);
    // A drag carries its own item, so the selected book must play no part in it.
    ASSERT_NO_FATAL_FAILURE(turnKey(true));
    EXPECT_TRUE(used(ItemIds::TV_BOARD_KEY));
    EXPECT_FALSE(used(ItemIds::BOOK));
    // A second drop in the same turn does nothing more.
    auto* keyhole = top<TvBoardKey9>();
    ASSERT_NE(keyhole, nullptr);
    // Called directly, because a player could not drop again this fast. The layer has to remember
    // that it has turned, as the key is already used up.
    keyhole->mix();
    EXPECT_FALSE(used(ItemIds::BOOK));
    seconds(2.6);
    EXPECT_EQ(played(SM::DOOR_OPEN_LIGHT), 1);

    // Without the key selected a tap on the keyhole does nothing.
    restart();
    openDay<TvBoardKey9>({}, {ItemIds::TV_BOARD_KEY});
    // Six seconds is longer than the five a turn takes, so a turn started by mistake would have
    // popped the keyhole by the check below.
    ASSERT_TRUE(tapIn("TvBoardKey9", "touch", 6.0));
    EXPECT_FALSE(used(ItemIds::TV_BOARD_KEY));
    EXPECT_EQ(topName(), "TvBoardKey9");
}

// The same round is played on each cabinet: open, shut by a tap beside the door, open, shut by a
// tap on it, open and take the item. At the sound checks this makes two openings and two
// shuttings.
TEST_F(TvCabinetsTest, AnOpenDoorShutsOnATapOnItOrBesideItAndAShutDoorDisablesItsItemWithoutTakingItAway) {
    struct Case {
        const char* cabinet;
        int item;
        // pushOver() takes the layer as a type, which a table cannot hold, so each row carries a
        // call that names it.
        std::function<void()> push;
    };
    const Case cases[] = {{"TvBoardLeft9", ItemIds::BOOK, [this] { pushOver<TvBoardLeft9>(); }},
                          {"TvBoardCenter9", ItemIds::CLOCK_BATTERY_A, [this] { pushOver<TvBoardCenter9>(); }},
                          {"TvBoardRight9", ItemIds::HAMMER, [this] { pushOver<TvBoardRight9>(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cabinet);
        restart();
        // Unlocked and opened once before: each visit starts shut.
        startDay({{ItemIds::TV_BOARD_KEY}, {2034, 2035, 2036, 2037, ConditionIds::TV_LEFT_CABINET_OPENED}});
        c.push();
        // Long enough for a door to have started opening by itself; with the conditions already
        // set it must not.
        seconds(1.0);
        EXPECT_FLOAT_EQ(doorScale(c.cabinet), 1.0f) << "no second opening by itself";
        ASSERT_TRUE(tapIn(c.cabinet, "touch", 0.3));
        EXPECT_FLOAT_EQ(doorScale(c.cabinet), 1.12f);
        EXPECT_TRUE(itemTakeable(c.cabinet));
        ASSERT_TRUE(engine::Driver().tap(besideTheDoor(c.cabinet)));
        seconds(0.3);
        EXPECT_FLOAT_EQ(doorScale(c.cabinet), 1.0f) << "a tap beside the open door shuts it";
        EXPECT_TRUE(shownIn(c.cabinet, "open/item")) << "the item not taken stays where it lies";
        // Shutting turns off only the taking. The item stays visible, so a check of what is shown
        // would not tell an open door from a shut one here.
        EXPECT_FALSE(itemTakeable(c.cabinet)) << "but the shut door keeps it";
        EXPECT_EQ(played(SM::DOOR_CLOSE_LIGHT), 1);
        ASSERT_TRUE(tapIn(c.cabinet, "touch", 0.3));
        ASSERT_TRUE(tapIn(c.cabinet, "touch", 0.3));
        EXPECT_FLOAT_EQ(doorScale(c.cabinet), 1.0f) << "a tap on the open door shuts it";
        EXPECT_EQ(played(SM::DOOR_CLOSE_LIGHT), 2);
        // Two, because the drawer sound belongs to the opening and there has been no opening by
        // itself in this visit.
        EXPECT_EQ(played(SM::DRAWER_OPEN), 2);
        // Opened a third time, the item is still there and taken.
        ASSERT_TRUE(tapIn(c.cabinet, "touch", 0.3));
        EXPECT_FLOAT_EQ(doorScale(c.cabinet), 1.12f);
        EXPECT_TRUE(itemTakeable(c.cabinet));
        ASSERT_TRUE(tapIn(c.cabinet, "open/item", 1.0));
        EXPECT_TRUE(savedGot(c.item));
    }
}

// Each row gives what is shown while the book is missing, and the expected value is turned round
// once it is back. So "broken" goes from true to false and "book_sort" from false to true. A row
// for a node that does not change would not fit this table.
TEST_F(TvCabinetsTest, TheBooksFollowTheBookOnTheBoardAndInEveryCabinet) {
    struct Shown {
        const char* layer;
        const char* node;
        bool before;
    };
    const Shown shown[] = {
        {"TvBoard9", "broken", true},           {"TvBoard9", "book_sort", false},
        {"TvBoardLeft9", "book", false},        {"TvBoardLeft9", "book_touch", false},
        {"TvBoardCenter9", "book_broken", true}, {"TvBoardCenter9", "book", false},
        {"TvBoardRight9", "book", true},
    };
    for (bool bookBack : {false, true}) {
        SCOPED_TRACE(bookBack ? "book back" : "book missing");
        for (const Shown& s : shown) {
            SCOPED_TRACE(std::string(s.layer) + "/" + s.node);
            // A fresh start for each row and each state, 14 in all, so no layer is drawn from what
            // an earlier row left behind.
            restart();
            // Both branches name the vector type because a bare brace list cannot stand in a
            // conditional expression.
            startDay({bookBack ? std::vector<int>{ItemIds::BOOK} : std::vector<int>{}, {}});
            const std::string layer = s.layer;
            if (layer == "TvBoard9") pushOver<TvBoard9>();
            if (layer == "TvBoardLeft9") pushOver<TvBoardLeft9>();
            if (layer == "TvBoardCenter9") pushOver<TvBoardCenter9>();
            if (layer == "TvBoardRight9") pushOver<TvBoardRight9>();
            EXPECT_EQ(shownIn(s.layer, s.node), bookBack ? !s.before : s.before);
        }
    }
}

TEST_F(TvCabinetsTest, TheBookPutBackSwapsTheBrokenRowForTheMendedOneOverTheCentreCabinet) {
    openDay<TvBoardCenter9>({}, {ItemIds::BOOK});
    ASSERT_TRUE(tapIn("TvBoardCenter9", "book_touch", 0.3));
    ASSERT_EQ(topName(), "TvBoardBooksBroken9");
    // Without the book a tap on the gap does nothing.
    ASSERT_TRUE(tapIn("TvBoardBooksBroken9", "touch", 0.3));
    EXPECT_FALSE(used(ItemIds::BOOK));
    useOn(ItemIds::BOOK, "TvBoardBooksBroken9", "touch", true, [] { return used(ItemIds::BOOK); });
    EXPECT_TRUE(savedUsed(ItemIds::BOOK));
    EXPECT_FALSE(buttonsShown());
    // A second drop in the same frame puts nothing back again.
    top<TvBoardBooksBroken9>()->mix();
    seconds(1.35);  // the middle of the black fade comes 1.5 s after the drop
    EXPECT_EQ(topName(), "TvBoardBooksBroken9");
    // Steps over the fade's middle, where the broken row is popped and the cabinet under it comes
    // to the top.
    seconds(0.2);
    EXPECT_EQ(played(SM::CLOSE_BOOK), 2);
    EXPECT_EQ(topName(), "TvBoardCenter9");
    seconds(0.2);
    // The mended books are pushed a moment after the pop and not together with it: the check just
    // above still finds the cabinet on top.
    EXPECT_EQ(stack(), (std::vector<std::string>{"HotelDaytime9_12", "TvBoardCenter9", "TvBoardBooks9"}));
    // A second push, from the extra mix() above, would have made the stack four deep by now.
    seconds(3.0);
    EXPECT_EQ(stack().size(), 3u) << "the mended books are pushed once";
    back(0.3);
    ASSERT_EQ(topName(), "TvBoardCenter9");
    // The cabinet lay under the books all along, so this also shows that it was redrawn after the
    // book was used.
    EXPECT_TRUE(shownIn("TvBoardCenter9", "book"));
    EXPECT_FALSE(shownIn("TvBoardCenter9", "book_broken"));
    ASSERT_TRUE(tapIn("TvBoardCenter9", "book_touch", 0.3));
    EXPECT_EQ(topName(), "TvBoardBooks9") << "from now on the books are the mended ones";
}

TEST_F(TvCabinetsTest, TheMendedBooksAreReachedFromTheLeftCabinetOnceTheBookIsBack) {
    // The door's opening is already in the progress, so it stays shut and the books are reached
    // beside it without touching the door.
    openDay<TvBoardLeft9>({{ItemIds::TV_BOARD_KEY, ItemIds::BOOK}, {ConditionIds::TV_LEFT_CABINET_OPENED}});
    ASSERT_TRUE(tapIn("TvBoardLeft9", "book_touch", 0.3));
    EXPECT_EQ(topName(), "TvBoardBooks9");
}

}  // namespace
}  // namespace tvday
