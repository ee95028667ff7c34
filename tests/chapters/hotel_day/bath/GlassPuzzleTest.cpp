// The broken mirror's glass puzzle: the shards dragged from the bar (or, once selected, by a
// finger in the close-up) into their own gaps, the placements that do not snap, the memo pad kept
// closed, leaving in the middle of a drag, and the shard used up by its own id after the snap.

#include <cmath>

#include "BathFixture.h"
#include "chapters/hotel_day/ToothBrush12.h"
#include "chapters/hotel_day/Washbasin12.h"
#include "chapters/hotel_day/WashbasinGlass12.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace hotelbath {
namespace {

// The layer's name under which the node helpers look up the glasses.
constexpr const char* PUZZLE = "WashbasinGlass12";

// Glass k runs from 0 to 2 and links three things: its item GLASSES[k], its gap TARGETS[k] and its
// node "obj_" plus k + 1. The tests move a finger with fromBar or slide, usually leaving it down
// to tell what the snap does from what the lift does, and compare the node's position with the
// gap. The item is used up only half a second after the snap, so checks on it have to wait that
// long.
class GlassPuzzleTest : public BathTest {
protected:
    // Glass k's gap in the front view and the finger's point on the screen that lays it there:
    // the front lies 200 above the screen's bottom, the glass is drawn 100 above the finger.
    static engine::Vec2 gap(int k) {
        // The gaps come from the layer's own table, so the tests follow along when a gap is moved.
        return engine::Vec2(static_cast<float>(WashbasinGlass12::TARGETS[k][0]),
                            static_cast<float>(WashbasinGlass12::TARGETS[k][1]));
    }
    // Up 200 for the front's place on the screen and down 100 for the finger under the glass makes
    // + 100. A gap at height 300 in the front shows at 500 on the screen, and the finger belongs
    // at 400.
    static engine::Vec2 fingerFor(const engine::Vec2& front) { return engine::Vec2(front.x, front.y + 100.0f); }
    static engine::Vec2 drawnAt(int k) {
        engine::Node* glass = nodeIn(PUZZLE, "obj_" + std::to_string(k + 1));
        // A missing node gives a point far from every gap, so a comparison fails instead of
        // crashing.
        return glass ? glass->getPosition() : engine::Vec2(-1000, -1000);
    }
    // The glass dragged out of its slot in the bar to the finger point.
    void fromBar(int item, const engine::Vec2& finger, bool lift = true) {
        // The item has to be held in its slot before the slide, which therefore starts at the same
        // slot point.
        hold(item);
        slide(slotPoint(item), finger, lift);
    }
};

TEST_F(GlassPuzzleTest, EachGlassDraggedFromTheBarIntoItsGapIsUsedHalfASecondLaterAndTheThirdCompletes2104) {
    openDay<Washbasin12>({}, {ItemIds::FIREPLACE_GLASS, ItemIds::WASHBASIN_GLASS, ItemIds::BEACH_CHAIR_GLASS});
    ASSERT_TRUE(tapIn("Washbasin12", "center", 0.3));
    ASSERT_NE(top<WashbasinGlass12>(), nullptr);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(shownIn(PUZZLE, "obj_" + std::to_string(k + 1)));
    for (int k = 0; k < 3; ++k) {
        const int item = WashbasinGlass12::GLASSES[k];
        SCOPED_TRACE(item);
        // The finger is left down, so the sound and the exact position below are shown to come
        // from the move, not from the lift.
        fromBar(item, fingerFor(gap(k)), false);
        EXPECT_EQ(played(SoundManager::fileName::PUZZLE), k + 1);
        EXPECT_TRUE(shownIn(PUZZLE, "obj_" + std::to_string(k + 1)));
        EXPECT_EQ(drawnAt(k), gap(k)) << "set exactly into its gap";
        EXPECT_FALSE(slotShown(item)) << "its slot hidden under the finger";
        ASSERT_TRUE(engine::Driver().touchUp(fingerFor(gap(k))));
        EXPECT_FALSE(complete(ConditionIds::GLASSES_PLACED));
        // The use is delayed, so it is polled for with a little room above the half second.
        ASSERT_TRUE(waitFor([item] { return used(item); }, 0.6)) << "used up 0.5 s after the snap";
        seconds(0.1);
        // The condition must stay open after the first and second glass. Only k == 2 expects it.
        EXPECT_EQ(complete(ConditionIds::GLASSES_PLACED), k == 2)
            << "the third glass in place completes 2104 in the same visit";
        // A used glass leaves the bar altogether, and a negative slot means it is no longer there.
        EXPECT_LT(game()->getItemListLayer()->slotOf(item), 0);
        EXPECT_EQ(drawnAt(k), gap(k)) << "stays in place";
        seconds(0.5);
    }
    EXPECT_TRUE(MemoManager::getInstance()->memoEnabled == false) << "off while the puzzle is open";
    back(0.5);
    EXPECT_TRUE(MemoManager::getInstance()->memoEnabled) << "on again once it is gone";
    ASSERT_NE(top<Washbasin12>(), nullptr);
    EXPECT_TRUE(shownIn("Washbasin12", "man"));
    EXPECT_FALSE(shownIn("Washbasin12", "floor"));
}

// A play script's drag-item lifts the finger in the frame of its last move: the glass snaps when
// a move before the last already lies within 30 of the gap, as moves of at most 30 points give.
TEST_F(GlassPuzzleTest, ADragLiftedAtOnceSnapsWhenItsMovesAreShortEnough) {
    // The move before the last stops one step short of the gap. On a path of 600 points, for
    // example, that is 60 short with 10 moves, too far to snap, and 10 short with 60 moves, which
    // snaps.
    for (const unsigned steps : {10u, 60u}) {
        SCOPED_TRACE(std::to_string(steps) + " moves");
        restart();
        openDay<WashbasinGlass12>({}, {ItemIds::FIREPLACE_GLASS});
        hold(ItemIds::FIREPLACE_GLASS);
        engine::Driver::Result result =
            engine::Driver().drag(slotPoint(ItemIds::FIREPLACE_GLASS), fingerFor(gap(0)), steps);
        ASSERT_TRUE(result) << result.message;
        seconds(1.0);
        // One second covers the half second between snap and use, so a glass still unused has not
        // snapped.
        EXPECT_EQ(used(ItemIds::FIREPLACE_GLASS), steps == 60u);
    }
}

TEST_F(GlassPuzzleTest, AGlassSelectedInTheBarFollowsAFingerInTheCloseUpToo) {
    openDay<WashbasinGlass12>({}, {ItemIds::BEACH_CHAIR_GLASS});
    select(ItemIds::BEACH_CHAIR_GLASS);
    // The finger starts 150 to the right of the point for the gap and 60 below it, well outside
    // the snapping distance.
    const engine::Vec2 finger = fingerFor(gap(2)) + engine::Vec2(150, -60);
    slide(finger, finger + engine::Vec2(-40, 0), false, 4);
    EXPECT_TRUE(shownIn(PUZZLE, "obj_3")) << "follows the finger";
    EXPECT_EQ(drawnAt(2), engine::Vec2(finger.x - 40, finger.y - 100)) << "100 above the finger, in the front's space";
    EXPECT_FALSE(slotShown(ItemIds::BEACH_CHAIR_GLASS));
    // The touch begun by slide is still down, and a new driver can carry it on without another
    // touchDown.
    engine::Driver driver;
    for (int i = 1; i <= 20; ++i) {
        // The offsets go on from the -40 already moved to -150 across and from 0 to 60 up, which
        // cancels the start's (150, -60) and ends exactly on the gap's point. Each move is 5.5
        // left and 3 up, so the snap is not jumped over.
        ASSERT_TRUE(driver.touchMove(finger + engine::Vec2(-40 - 110.0f * i / 20, 60.0f * i / 20)));
        seconds(1.0 / 60);
    }
    seconds(0.1);
    EXPECT_EQ(drawnAt(2), gap(2));
    ASSERT_TRUE(driver.touchUp(fingerFor(gap(2))));
    ASSERT_TRUE(waitFor([] { return used(ItemIds::BEACH_CHAIR_GLASS); }, 0.7));
}

TEST_F(GlassPuzzleTest, PlacementsThatDoNotSnapLeaveTheGlassInTheBar) {
    struct Case {
        const char* name;
        int item;
        engine::Vec2 front;     // where the finger puts the glass, in the front's space
        bool fromBar;           // dragged out of the bar, else selected and moved in the close-up
        engine::Vec2 approach;  // in the close-up: the finger comes from this far off
    };
    const engine::Vec2 own = gap(0);
    // Two cases lay a glass on another glass's gap, since only its own may catch it. The three
    // near misses test each axis by itself: exactly 30 across is already too far, 31 below fails
    // although 5 across would do, and 40 across fails although 10 in height would do.
    const Case cases[] = {
        {"the beach glass on the fireplace glass's gap", ItemIds::BEACH_CHAIR_GLASS, gap(0), true, {}},
        {"the washbasin glass on the beach glass's gap", ItemIds::WASHBASIN_GLASS, gap(2), true, {}},
        {"30 beside its gap", ItemIds::FIREPLACE_GLASS, own + engine::Vec2(30, 0), false, {200, 0}},
        {"within 30 across but 31 below", ItemIds::FIREPLACE_GLASS, own + engine::Vec2(5, -31), false, {0, -150}},
        {"within 30 below but 40 across", ItemIds::FIREPLACE_GLASS, own + engine::Vec2(-40, 10), false, {-150, 0}},
        {"far from any gap", ItemIds::FIREPLACE_GLASS, engine::Vec2(560, 250), true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        openDay<WashbasinGlass12>({}, {ItemIds::FIREPLACE_GLASS, ItemIds::WASHBASIN_GLASS, ItemIds::BEACH_CHAIR_GLASS});
        if (c.fromBar) {
            fromBar(c.item, fingerFor(c.front), false);
        } else {
            select(c.item);
            // The approach comes from the side the glass already misses on, for example from 200
            // further right down to 30 right. Coming from the other side would cross the gap and
            // snap on the way.
            slide(fingerFor(c.front + c.approach), fingerFor(c.front), false);
        }
        const int k = c.item == ItemIds::FIREPLACE_GLASS ? 0 : c.item == ItemIds::WASHBASIN_GLASS ? 1 : 2;
        EXPECT_TRUE(shownIn(PUZZLE, "obj_" + std::to_string(k + 1))) << "held over the close-up";
        // Checked before the lift, so it shows that the finger's rest on this point did not snap
        // the glass either.
        EXPECT_EQ(played(SoundManager::fileName::PUZZLE), 0);
        ASSERT_TRUE(engine::Driver().touchUp(fingerFor(c.front)));
        // Longer than the half second before a use, so a late use after a wrong snap would be
        // caught below.
        seconds(1.0);
        EXPECT_FALSE(shownIn(PUZZLE, "obj_" + std::to_string(k + 1))) << "dropped: hidden again";
        EXPECT_FALSE(used(c.item));
        EXPECT_TRUE(slotShown(c.item)) << "back in its slot";
        EXPECT_GE(game()->getItemListLayer()->slotOf(c.item), 0);
    }
}

TEST_F(GlassPuzzleTest, OnlyTheBandBetween150And750DragsAndNoGlassMovesForOtherItems) {
    struct Case {
        const char* name;
        int item;
        float fingerY;  // the screen's y; the drag point is 100 below
        bool drags;
    };
    // The band applies to the drag point, and both edges are shut out: a finger at 250 gives 150
    // and at 251 gives 151, at 849 gives 749 and at 850 gives 750. The scissors sit at 500, well
    // inside, so only the item can be the reason there.
    const Case cases[] = {
        {"at the band's bottom edge", ItemIds::FIREPLACE_GLASS, 250.0f, false},
        {"just inside the bottom", ItemIds::FIREPLACE_GLASS, 251.0f, true},
        {"just inside the top", ItemIds::FIREPLACE_GLASS, 849.0f, true},
        {"at the band's top edge", ItemIds::FIREPLACE_GLASS, 850.0f, false},
        {"the scissors selected", ItemIds::HOTEL_SCISSORS, 500.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        auto* puzzle = openDay<WashbasinGlass12>({}, {ItemIds::FIREPLACE_GLASS, ItemIds::HOTEL_SCISSORS});
        select(c.item);
        const engine::Vec2 finger(560.0f, c.fingerY);
        engine::Driver driver;
        // There is no move in this test: the touch going down is enough to start the drag and show
        // the glass.
        ASSERT_TRUE(driver.touchDown(finger));
        seconds(0.1);
        EXPECT_EQ(puzzle->dragging, c.drags);
        EXPECT_EQ(shownIn(PUZZLE, "obj_1"), c.drags);
        EXPECT_FALSE(shownIn(PUZZLE, "obj_2"));
        EXPECT_FALSE(shownIn(PUZZLE, "obj_3"));
        // The slot is hidden exactly while its glass is being dragged. A refused touch must leave
        // it visible.
        EXPECT_EQ(slotShown(c.item), !c.drags);
        ASSERT_TRUE(driver.touchUp(finger));
        seconds(0.1);
        EXPECT_FALSE(puzzle->dragging);
        EXPECT_TRUE(slotShown(c.item));
    }
}

TEST_F(GlassPuzzleTest, WithTheMemoPadOpenNoGlassFollowsTheFinger) {
    auto* puzzle = openDay<WashbasinGlass12>({}, {ItemIds::FIREPLACE_GLASS});
    select(ItemIds::FIREPLACE_GLASS);
    // The flag is set directly, after the glass is selected, so the open pad is the only thing
    // that holds the drag back.
    MemoManager::getInstance()->memoOpen = true;
    engine::Driver driver;
    // The finger goes down right on the point for the gap, where a drag would show the glass at
    // once.
    ASSERT_TRUE(driver.touchDown(fingerFor(gap(0))));
    seconds(0.2);
    EXPECT_FALSE(puzzle->dragging);
    EXPECT_FALSE(shownIn(PUZZLE, "obj_1"));
    EXPECT_FALSE(used(ItemIds::FIREPLACE_GLASS));
    // The manager is shared by the whole game, so the flag is put back by hand before the test
    // ends.
    MemoManager::getInstance()->memoOpen = false;
    ASSERT_TRUE(driver.touchUp(fingerFor(gap(0))));
}

TEST_F(GlassPuzzleTest, TheSnappedGlassIsUsedByItsOwnIdWhateverIsSelectedByThen) {
    openDay<WashbasinGlass12>({}, {ItemIds::FIREPLACE_GLASS, ItemIds::WASHBASIN_GLASS});
    fromBar(ItemIds::WASHBASIN_GLASS, fingerFor(gap(1)), false);
    EXPECT_EQ(played(SoundManager::fileName::PUZZLE), 1);
    // The selection is cleared between the snap and the delayed use. A use that asked for the
    // current item at that time would find none, so the glass's id has to be kept from the snap.
    ItemManager::getInstance()->resetCurrentItemType();
    ASSERT_TRUE(engine::Driver().touchUp(fingerFor(gap(1))));
    seconds(0.6);
    EXPECT_TRUE(used(ItemIds::WASHBASIN_GLASS));
    EXPECT_FALSE(used(ItemIds::FIREPLACE_GLASS));
    EXPECT_TRUE(slotShown(ItemIds::FIREPLACE_GLASS));
}

TEST_F(GlassPuzzleTest, GlassesPlacedOverSeveralVisitsStayAndTheLastCompletes2104) {
    // The first and third glass count as used on earlier visits, which leaves the middle gap for
    // last: completion depends on all three being in place, not on their order.
    openDay<WashbasinGlass12>({{ItemIds::FIREPLACE_GLASS, ItemIds::BEACH_CHAIR_GLASS}, {}},
                              {ItemIds::FIREPLACE_GLASS, ItemIds::BEACH_CHAIR_GLASS, ItemIds::WASHBASIN_GLASS});
    EXPECT_TRUE(shownIn(PUZZLE, "obj_1"));
    EXPECT_FALSE(shownIn(PUZZLE, "obj_2"));
    EXPECT_TRUE(shownIn(PUZZLE, "obj_3"));
    // No drag has happened in this visit, so these positions cannot come from a snap.
    EXPECT_EQ(drawnAt(0), gap(0)) << "the scene file draws each glass in its gap";
    EXPECT_EQ(drawnAt(2), gap(2));
    fromBar(ItemIds::WASHBASIN_GLASS, fingerFor(gap(1)));
    seconds(0.6);
    EXPECT_TRUE(complete(ConditionIds::GLASSES_PLACED));
}

TEST_F(GlassPuzzleTest, LeavingInTheMiddleOfADragPutsTheBarBackAndTheMemoPadOn) {
    openDay<WashbasinGlass12>({}, {ItemIds::FIREPLACE_GLASS, ItemIds::WASHBASIN_GLASS});
    // 200 across and 100 below the gap is far outside the snapping distance, so the drag is still
    // running when the layer goes.
    fromBar(ItemIds::FIREPLACE_GLASS, fingerFor(gap(0) + engine::Vec2(200, -100)), false);
    EXPECT_FALSE(slotShown(ItemIds::FIREPLACE_GLASS));
    EXPECT_FALSE(MemoManager::getInstance()->memoEnabled);
    // The app takes the layer away under the finger (as a rebuild of the stack would).
    game()->removeObjectLayer();
    seconds(0.5);
    // No lift has reached the puzzle, so its removal alone has to end the drag, show the slot
    // again and switch the memo pad back on.
    EXPECT_TRUE(MemoManager::getInstance()->memoEnabled);
    EXPECT_TRUE(slotShown(ItemIds::FIREPLACE_GLASS));
    EXPECT_TRUE(slotShown(ItemIds::WASHBASIN_GLASS));
    ItemListLayer* bar = game()->getItemListLayer();
    EXPECT_FALSE(bar->isDragging) << "the bar's drag ended";
    // The buttons and their home positions run in parallel by slot, and each button has to be back
    // at its own place.
    for (size_t slot = 0; slot < bar->itemBtns.size(); ++slot)
        EXPECT_EQ(bar->itemBtns[slot]->getPosition(), bar->homePositions[slot]) << slot;
    // The lift arrives when the layer is already gone. It must find nothing left to act on and
    // must not use the glass.
    engine::Driver().touchUp(engine::Vec2(500, 500));
    seconds(0.3);
    EXPECT_FALSE(used(ItemIds::FIREPLACE_GLASS));
}

TEST_F(GlassPuzzleTest, TheToothBrushTakesTheToothPasteAndLeavesUnderAFadeBackToTheFinishedMirror) {
    for (const bool drag : {false, true}) {
        SCOPED_TRACE(drag ? "dragged from the bar" : "selected, then a tap");
        restart();
        startDay({{ItemIds::FIREPLACE_GLASS, ItemIds::WASHBASIN_GLASS, ItemIds::BEACH_CHAIR_GLASS},
                  {ConditionIds::GLASSES_PLACED}});
        pushOver<Washbasin12>();
        // The same centre leads to three places in turn: the puzzle while glasses are missing, the
        // tooth brush once they are placed, and the finished mirror after the tooth paste is used.
        ASSERT_TRUE(tapIn("Washbasin12", "center", 0.3));
        ASSERT_NE(top<ToothBrush12>(), nullptr);
        EXPECT_EQ(opacityIn("ToothBrush12", "action"), 0);
        // The call returns once the tooth paste is used up, and the times below count from there.
        useOn(ItemIds::TOOTHPASTE, "ToothBrush12", "touch", drag, [] { return used(ItemIds::TOOTHPASTE); });
        EXPECT_FALSE(buttonsShown());
        // The item is gone at once, but the sound and the changed picture follow only within the
        // next second.
        EXPECT_EQ(played(SoundManager::fileName::INK), 0);
        seconds(1.0);  // ~1.05
        EXPECT_EQ(played(SoundManager::fileName::INK), 1);
        EXPECT_EQ(opacityIn("ToothBrush12", "action"), 255);
        // The layer is still there at about 3.4 s and gone at about 3.55 s, which brackets the
        // moment it closes.
        seconds(2.35);  // ~3.4
        EXPECT_NE(top<ToothBrush12>(), nullptr) << "still there under the fade";
        seconds(0.15);  // ~3.55
        EXPECT_EQ(top<ToothBrush12>(), nullptr);
        ASSERT_NE(top<Washbasin12>(), nullptr);
        EXPECT_FALSE(shownIn("Washbasin12", "man"));
        // Lets the fade run out before the centre is tapped again.
        seconds(2.0);
        ASSERT_TRUE(tapIn("Washbasin12", "center", 0.3));
        ASSERT_NE(top<WashbasinGlass12>(), nullptr) << "the centre opens the mirror again";
        for (int k = 1; k <= 3; ++k) EXPECT_TRUE(shownIn(PUZZLE, "obj_" + std::to_string(k)));
    }
}

TEST_F(GlassPuzzleTest, TheToothBrushRefusesOtherItemsAndDropsBesideTheMan) {
    for (const Drop& c : {Drop{"the tooth paste beside the man", ItemIds::TOOTHPASTE, false},
                          Drop{"the scissors on the man", ItemIds::HOTEL_SCISSORS, true}}) {
        SCOPED_TRACE(c.name);
        restart();
        openDay<ToothBrush12>({{ItemIds::FIREPLACE_GLASS, ItemIds::WASHBASIN_GLASS, ItemIds::BEACH_CHAIR_GLASS},
                               {ConditionIds::GLASSES_PLACED}});
        dropItem(c, "ToothBrush12", "touch", engine::Vec2(600, 300));
        seconds(1.0);
        EXPECT_FALSE(used(c.item));
        EXPECT_EQ(opacityIn("ToothBrush12", "action"), 0);
        // Five seconds in all, well past the roughly 3.5 s after which an accepted tooth paste
        // closes the layer.
        seconds(4.0);
        EXPECT_NE(top<ToothBrush12>(), nullptr);
    }
}

TEST_F(GlassPuzzleTest, TheToothBrushsCloseDoesNotPopALayerPushedOverIt) {
    openDay<ToothBrush12>({{ItemIds::FIREPLACE_GLASS, ItemIds::WASHBASIN_GLASS, ItemIds::BEACH_CHAIR_GLASS},
                           {ConditionIds::GLASSES_PLACED}});
    useOn(ItemIds::TOOTHPASTE, "ToothBrush12", "touch", false, [] { return used(ItemIds::TOOTHPASTE); });
    // The other layer is pushed about 1 s after the use, while the tooth brush's own close is
    // still pending.
    seconds(1.0);
    playtest::RecordingLayer* over = playtest::RecordingLayer::create();
    game()->addObjectLayer(over);
    // The depth is read after the push, so it counts both the tooth brush and the layer over it.
    const size_t stacked = depth();
    // About 4 s have now passed since the use, beyond the moment of the close at about 3.5 s.
    seconds(3.0);
    EXPECT_EQ(game()->getCurrentObjectLayer(), over);
    // The top layer alone would not prove enough: an unchanged depth shows that nothing beneath it
    // was taken out either.
    EXPECT_EQ(depth(), stacked);
}

}  // namespace
}  // namespace hotelbath
