// The bar of view 20 played from its close-up over the room: the diver's suitcase and the air
// tank given to the diver, the call bell and the waiter's arrival with the shaker, the heart box
// opened with the key, the binocular look at the banana boat, and the guitarist's case.

#include "BackFixture.h"
#include "chapters/beach/BananaBoat20.h"
#include "chapters/beach/Bar20.h"
#include "chapters/beach/BarBell20.h"
#include "chapters/beach/BarWaiter20.h"
#include "chapters/beach/Diver20.h"
#include "chapters/beach/GuitarCase20.h"
#include "chapters/beach/GuitarCaseInput20.h"
#include "chapters/beach/HeartBox20.h"
#include "chapters/beach/SuitcaseDiver20.h"
#include "chapters/beach/SuitcaseDiverInput20.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "framework/GameManager.h"
#include "app/MyScrollView.h"
#include "ui/ItemListLayer.h"

namespace backtest {
namespace {

using SM = SoundManager::fileName;
// Plays the bar's close-up and the layers reached from its spots through taps, drags and direct
// calls, then lets engine time run and checks what is on top, shown, used up or played. The
// starting state decides where a spot leads: the lists given to a start are used items, then
// completed conditions, then items picked up but unused. With the air tank used the diver is gone,
// so the suitcase spot opens the heart box and the bell spot opens the bell. Waits within a test
// add up, and many checks sit just before and just after a moment in a sequence, so changing one
// wait shifts those after it.
const char* const BAR = "Bar20";

class BarTest : public BackTest {
protected:
    // A negative slot means the item has no place in the bar, and a missing bar gives the same -1.
    // The test for it must come before the lookup, since the slot is used as an index into the
    // buttons.
    static bool slotShown(int item) {
        ItemListLayer* bar = game()->getItemListLayer();
        const int slot = bar ? bar->slotOf(item) : -1;
        return slot >= 0 && bar->itemBtns[static_cast<size_t>(slot)]->isVisible();
    }
};

TEST_F(BarTest, TheDiversSuitcaseOpensWithItsBarsAndGivesTheHandle) {
    openBeach<Bar20>();
    ASSERT_TRUE(shownIn(BAR, "safer"));
    ASSERT_TRUE(tapIn(BAR, "safer_touch", 0.3));
    ASSERT_TRUE(onTop("SuitcaseDiver20"));
    EXPECT_FALSE(shownIn("SuitcaseDiver20", "item")) << "shut, the handle unseen";
    ASSERT_TRUE(tapIn("SuitcaseDiver20", "touch", 0.3));
    ASSERT_TRUE(onTop("SuitcaseDiverInput20"));
    // The bars are set by stepping forward from what they show, so the last press of the last bar
    // completes the answer and starts the solve.
    enterBars("SuitcaseDiverInput20", SuitcaseDiverInput20::CORRECT_BAR_LIST);
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::DIVER_SUITCASE_LOCK_SOLVED));
    EXPECT_EQ(played(SM::CORRECT), 1);
    // The solve has already put the shared states back to the default, so the recorded condition
    // shows the success and the list no longer does.
    EXPECT_EQ(SuitcaseDiverInput20::currentBarList, SuitcaseDiverInput20::DEFAULT_BAR_LIST);
    // The solve came within the 0.4 s before this, so the pop 1 s later is due by 1.4 s after the
    // last press, and 1.5 s have run when it is checked.
    seconds(1.1);
    ASSERT_TRUE(onTop("SuitcaseDiver20")) << "the lock pops itself 1 s after the solve";
    EXPECT_TRUE(complete(ConditionIds::DIVER_SUITCASE_OPENED));
    // The condition is recorded before the picture changes: the suitcase still looks shut here and
    // shows its open picture after the next 1.1 s.
    EXPECT_FALSE(shownIn("SuitcaseDiver20", "open"));
    seconds(1.1);
    EXPECT_TRUE(shownIn("SuitcaseDiver20", "open"));
    ASSERT_TRUE(takeable("SuitcaseDiver20", "item"));
    ASSERT_TRUE(tapIn("SuitcaseDiver20", "item", 0.6));
    EXPECT_TRUE(got(ItemIds::BEACH_AIR_PUMP_HANDLE));
    EXPECT_TRUE(faultLines().empty());
}

TEST_F(BarTest, TheAirTankSendsTheDiverDivingAndTheSpotsLeadOnToTheBoxAndTheBell) {
    // The tank is picked up but not used, which keeps the diver at the bar and his spots leading
    // to him and his suitcase.
    openBeach<Bar20>({}, {ItemIds::AIR_TANK});
    ASSERT_TRUE(tapIn(BAR, "bell", 0.3));
    ASSERT_TRUE(onTop("Diver20")) << "the bell spot leads to the diver while he is there";
    engine::Node* tank = nodeIn("Diver20", "bonbe");
    // The tank's picture is in the scene from the start at opacity 0, so the later check reads a
    // fade on this same node.
    ASSERT_EQ(tank->getOpacity(), 0);
    dragOnto(ItemIds::AIR_TANK, "Diver20", "touch");
    EXPECT_TRUE(used(ItemIds::AIR_TANK));
    EXPECT_EQ(played(SM::GREATE), 1);
    EXPECT_FALSE(buttonsShown());
    seconds(0.5);
    EXPECT_GT(tank->getOpacity(), 0) << "the tank fades in";
    // The black fade starts 2 s after the use; the pop and the splash come at its dark middle.
    seconds(2.8);
    EXPECT_TRUE(onTop("Diver20"));
    EXPECT_EQ(played(SM::DIVING_WATER), 0);
    // The pop is pinned between two checks: 0.5 + 2.8 = 3.3 s after the drop the diver's close-up
    // is still up, and at 3.6 s the bar is back with the splash played once.
    seconds(0.3);
    ASSERT_TRUE(onTop(BAR));
    EXPECT_EQ(played(SM::DIVING_WATER), 1);
    EXPECT_FALSE(shownIn(BAR, "safer"));
    seconds(1.6);
    // This is the spot that opened the suitcase while the diver was there; using the tank changed
    // its target.
    ASSERT_TRUE(tapIn(BAR, "safer_touch", 0.3));
    EXPECT_TRUE(onTop("HeartBox20")) << "with the diver gone his spot leads to the heart box";
    back(0.3);
    ASSERT_TRUE(tapIn(BAR, "bell", 0.3));
    EXPECT_TRUE(onTop("BarBell20"));
    EXPECT_TRUE(faultLines().empty());
}

TEST_F(BarTest, TheBellCallsTheWaiterWhoFadesInBehindTheBarAndHandsOverTheShaker) {
    // The used tank takes the diver away, without which the bell spot would open his close-up and
    // not the bell.
    openBeach<Bar20>({{ItemIds::AIR_TANK}, {}});
    ASSERT_TRUE(tapIn(BAR, "bell", 0.3));
    ASSERT_TRUE(onTop("BarBell20"));
    ASSERT_TRUE(tapIn("BarBell20", "touch", 0.05));
    EXPECT_TRUE(complete(ConditionIds::BAR_BELL_RUNG));
    EXPECT_FALSE(buttonsShown());
    seconds(0.1);
    EXPECT_EQ(played(SM::CALL_BELL), 1);
    // 1 s, then the black fade; its dark middle pops the bell at 2.5 s.
    seconds(2.2);
    // About 2.35 s after the ring (0.05 + 0.1 + 2.2) the bell is still on top; the next 0.2 s
    // carry the clock past the pop at 2.5 s.
    EXPECT_TRUE(onTop("BarBell20"));
    seconds(0.2);
    ASSERT_TRUE(onTop(BAR));
    EXPECT_TRUE(complete(ConditionIds::BAR_WAITER_CAME)) << "recorded as the bar is drawn again";
    engine::Node* waiter = nodeIn(BAR, "waiter");
    EXPECT_EQ(waiter->getOpacity(), 0);
    EXPECT_FALSE(shownIn(BAR, "shaker")) << "the shaker shows from the next redraw on";
    seconds(2.5);
    // At about 5.05 s after the ring the waiter is partly faded in, at 5.85 s he is fully opaque,
    // and at 6.25 s the buttons are back. Opacity is read between the limits because the exact
    // value depends on the frame.
    EXPECT_GT(waiter->getOpacity(), 0);
    EXPECT_LT(waiter->getOpacity(), 255);
    seconds(0.8);
    EXPECT_EQ(waiter->getOpacity(), 255);
    seconds(0.4);
    EXPECT_TRUE(buttonsShown()) << "input returns 6 s after the ring";
    ASSERT_TRUE(tapIn(BAR, "bar", 0.3));
    ASSERT_TRUE(onTop("BarWaiter20"));
    // Coming back from the waiter's close-up redraws the bar, which is what brings the shaker onto
    // the counter.
    back(0.3);
    EXPECT_TRUE(shownIn(BAR, "shaker")) << "on the counter until it is picked up";
    ASSERT_TRUE(tapIn(BAR, "bell", 0.3));
    EXPECT_TRUE(onTop(BAR)) << "with the waiter there the bell does nothing";
    ASSERT_TRUE(tapIn(BAR, "bar", 0.3));
    ASSERT_TRUE(takeable("BarWaiter20", "shaker"));
    ASSERT_TRUE(tapIn("BarWaiter20", "shaker", 0.6));
    EXPECT_TRUE(got(ItemIds::SHAKER));
    closeItemView();
    // The same redraw on return takes the shaker off the counter once it has been picked up.
    back(0.3);
    EXPECT_FALSE(shownIn(BAR, "shaker"));
    EXPECT_TRUE(faultLines().empty());
}

TEST_F(BarTest, ARungBellIsNotOfferedAgain) {
    // Here the ring is recorded but the waiter's arrival is not, the state between the two steps
    // of the sequence above.
    openBeach<BarBell20>({{ItemIds::AIR_TANK}, {ConditionIds::BAR_BELL_RUNG}});
    EXPECT_FALSE(shownIn("BarBell20", "touch"));
}

TEST_F(BarTest, WhileTheWaiterFadesInTheBellDoesNothingAndTheBarTakesOnlyTheBinoculars) {
    // With the bell rung and the arrival not yet recorded, opening the bar starts the waiter's
    // fade by itself, so no ring is played here.
    openBeach<Bar20>({{ItemIds::AIR_TANK}, {ConditionIds::BAR_BELL_RUNG}}, {ItemIds::BEACH_BINOCULARS});
    // This lands inside the fade, and the two opacity checks below prove it; if the fade's timing
    // changes, they stop the test before the taps lose their meaning.
    seconds(2.4);
    const int opacity = opacityIn(BAR, "waiter");
    ASSERT_GT(opacity, 0);
    ASSERT_LT(opacity, 255);
    // The short 0.05 s waits keep the taps close together, while the waiter is still fading in.
    ASSERT_TRUE(tapIn(BAR, "bell", 0.05));
    EXPECT_TRUE(onTop(BAR));
    ASSERT_TRUE(tapIn(BAR, "bar", 0.05));
    EXPECT_TRUE(onTop(BAR)) << "no item selected: nothing";
    select(ItemIds::BEACH_BINOCULARS);
    ASSERT_TRUE(tapIn(BAR, "bar", 0.05));
    ASSERT_TRUE(waitFor([] { return top<BananaBoat20>() != nullptr; }, 2.0)) << "the binocular test comes next";
}

TEST_F(BarTest, TheBinocularsOnTheCounterShowTheBananaBoatAndStayInTheBar) {
    auto* bar = openBeach<Bar20>({}, {ItemIds::BEACH_BINOCULARS, ItemIds::AIR_TANK});
    hold(ItemIds::AIR_TANK);
    {
        SCOPED_TRACE("another item on the counter");
        select(ItemIds::AIR_TANK);
        ASSERT_TRUE(tapIn(BAR, "bar", 1.6));
        EXPECT_TRUE(onTop(BAR));
    }
    // The second look shows that the first one neither used the binoculars up nor left the counter
    // zoomed or the icons hidden.
    for (int look = 1; look <= 2; ++look) {
        SCOPED_TRACE("look " + std::to_string(look));
        dragOnto(ItemIds::BEACH_BINOCULARS, BAR, "bar");
        seconds(0.3);
        EXPECT_GT(bar->views.at(0)->getScale(), 1.05f) << "the counter zooms";
        ASSERT_TRUE(waitFor([] { return top<BananaBoat20>() != nullptr; }, 1.5));
        // The counter is back at its resting scale by the time the view is on top, so closing the
        // view does not reveal a zoomed bar.
        EXPECT_FLOAT_EQ(bar->views.at(0)->getScale(), CloseUpLayer::LENS_REST_SCALE);
        EXPECT_FALSE(slotShown(ItemIds::BEACH_BINOCULARS)) << "the bar's icons are hidden while the view is open";
        EXPECT_FALSE(used(ItemIds::BEACH_BINOCULARS));
        seconds(1.6);
        back(0.3);
        ASSERT_TRUE(onTop(BAR));
        EXPECT_TRUE(slotShown(ItemIds::BEACH_BINOCULARS));
        EXPECT_TRUE(slotShown(ItemIds::AIR_TANK));
    }
    EXPECT_TRUE(faultLines().empty());
}

TEST_F(BarTest, TheBananaBoatPansAtAFixedZoomAndEveryLookStartsAfresh) {
    // No bar is opened here: the view is pushed straight over the room, which leaves the counter's
    // zoom out of the test.
    startBeach({}, {ItemIds::BEACH_BINOCULARS});
    engine::Vec2 start;
    for (int look = 1; look <= 2; ++look) {
        SCOPED_TRACE("look " + std::to_string(look));
        auto* view = pushOver<BananaBoat20>();
        ASSERT_NE(view->getSightWindow(), nullptr);
        EXPECT_FLOAT_EQ(view->getSightWindow()->getZoomScale(), BananaBoat20::ZOOM);
        EXPECT_EQ(nodeIn("BananaBoat20", "../map"), nullptr) << "only the copy of the map is shown";
        // The position of the first look is the reference for both. The comparison below says
        // something new on the second look, after the first was dragged away from it.
        if (look == 1) start = view->getSightWindow()->getInnerContainerPosition();
        EXPECT_EQ(view->getSightWindow()->getInnerContainerPosition(), start);
        // The finger moves 200 to the left and 200 down, so a view that follows it must leave its
        // starting position.
        engine::Driver::Result drag = engine::Driver().drag(engine::Vec2(320, 700), engine::Vec2(120, 500), 10);
        ASSERT_TRUE(drag) << drag.message;
        seconds(0.5);
        EXPECT_NE(view->getSightWindow()->getInnerContainerPosition(), start) << "a drag pans the view";
        EXPECT_FLOAT_EQ(view->getSightWindow()->getZoomScale(), BananaBoat20::ZOOM);
        back(0.3);
    }
}

TEST_F(BarTest, ASecondUseOfTheBinocularsDuringTheLookPushesOneView) {
    auto* bar = openBeach<Bar20>({}, {ItemIds::BEACH_BINOCULARS});
    select(ItemIds::BEACH_BINOCULARS);
    // Both calls are made with no frame run between them. The first must close the way for the
    // second at once, which canMix() shows before any time has passed.
    bar->mix();
    EXPECT_FALSE(bar->canMix());
    bar->mix();
    seconds(2.0);
    ASSERT_NE(top<BananaBoat20>(), nullptr);
    // The three layers are the room, the bar and the view; a second push would make four.
    EXPECT_EQ(depth(), 3u) << "one view over the bar";
}

// A tap and a drop that land in the same frame: each use starts its sequence once.
TEST_F(BarTest, ASecondUseInTheSameFrameStartsNothingMore) {
    {
        SCOPED_TRACE("the tank on the diver");
        auto* diver = openBeach<Diver20>({}, {ItemIds::AIR_TANK});
        select(ItemIds::AIR_TANK);
        diver->mix();
        EXPECT_FALSE(diver->canMix());
        diver->mix();
        // The single use pops the diver's close-up by 3.6 s, so by now a second sequence would
        // have shown as an extra sound or a further pop.
        seconds(3.7);
        EXPECT_EQ(played(SM::GREATE), 1);
        EXPECT_EQ(played(SM::DIVING_WATER), 1);
        EXPECT_EQ(depth(), 1u) << "the diver's close-up popped once, the room left";
    }
    {
        SCOPED_TRACE("the key in the heart box");
        // The block above used the tank and left its close-up sequence behind, so this one starts
        // over with its own items.
        restart();
        auto* box = openBeach<HeartBox20>({{ItemIds::AIR_TANK}, {}}, {ItemIds::HEART_BOX_KEY});
        select(ItemIds::HEART_BOX_KEY);
        box->mix();
        EXPECT_FALSE(box->canMix());
        box->mix();
        // The opening with the key is done 6.0 s after the use, so both door sounds have had time
        // to play, and to play twice if the sequence had started twice.
        seconds(6.2);
        EXPECT_EQ(played(SM::DOOR_OPEN_LIGHT), 1);
        EXPECT_EQ(played(SM::DOOR_CLOSE_LIGHT), 1);
    }
    {
        SCOPED_TRACE("the bell rung twice");
        restart();
        openBeach<BarBell20>({{ItemIds::AIR_TANK}, {}});
        engine::Node* bell = nodeIn("BarBell20", "touch");
        ASSERT_NE(bell, nullptr);
        // The results of the two taps are not checked, since the second may well be refused; one
        // bell sound and one pop are what count.
        tapPath(pathIn("BarBell20", "touch"));
        tapPath(pathIn("BarBell20", "touch"));
        seconds(2.6);
        EXPECT_EQ(played(SM::CALL_BELL), 1);
        EXPECT_EQ(depth(), 1u) << "the bell popped once, the room left";
    }
}

TEST_F(BarTest, TheKeyOpensTheHeartBoxOnTheRingAndLaterVisitsOpenItWithATap) {
    openBeach<Bar20>({{ItemIds::AIR_TANK}, {}}, {ItemIds::HEART_BOX_KEY});
    ASSERT_TRUE(tapIn(BAR, "safer_touch", 0.3));
    ASSERT_TRUE(onTop("HeartBox20"));
    EXPECT_FALSE(shownIn("HeartBox20", "item"));
    ASSERT_TRUE(tapIn("HeartBox20", "touch", 0.3));
    // The key is in the bar but not selected, so the tap counts as one without it.
    EXPECT_FALSE(shownIn("HeartBox20", "open")) << "without the key a tap does nothing";
    dragOnto(ItemIds::HEART_BOX_KEY, "HeartBox20", "touch");
    EXPECT_TRUE(used(ItemIds::HEART_BOX_KEY));
    EXPECT_FALSE(buttonsShown());
    // The key's sequence is sampled at 0.9 s for the first picture, at 2.9 s for the second and
    // the door sound, and at 6.0 s for the open box. Input stays off meanwhile.
    seconds(0.9);
    EXPECT_GT(opacityIn("HeartBox20", "1"), 200);
    seconds(2.0);
    EXPECT_GT(opacityIn("HeartBox20", "2"), 100);
    EXPECT_EQ(played(SM::DOOR_OPEN_LIGHT), 1) << "the door sound 2.5 s after the use";
    EXPECT_FALSE(shownIn("HeartBox20", "open"));
    seconds(3.1);
    EXPECT_TRUE(shownIn("HeartBox20", "open"));
    EXPECT_FALSE(shownIn("HeartBox20", "touch"));
    EXPECT_EQ(played(SM::DOOR_CLOSE_LIGHT), 1);
    ASSERT_TRUE(takeable("HeartBox20", "item"));
    ASSERT_TRUE(tapIn("HeartBox20", "item", 0.6));
    EXPECT_TRUE(got(ItemIds::RING));
    closeItemView();
    back(0.3);
    ASSERT_TRUE(tapIn(BAR, "safer_touch", 0.3));
    ASSERT_TRUE(onTop("HeartBox20"));
    EXPECT_FALSE(shownIn("HeartBox20", "open")) << "drawn shut at every visit";
    // The first opening already counted one closing sound; without clearing, the check after the
    // tap would read 2.
    engine::AudioEngine::getInstance().clearPlayed();
    // A wait of 0.1 s is far too short for the 6 s sequence with the key, so an open box here
    // proves the direct way.
    ASSERT_TRUE(tapIn("HeartBox20", "touch", 0.1));
    EXPECT_TRUE(shownIn("HeartBox20", "open")) << "opened at once, without the key's pictures";
    EXPECT_EQ(played(SM::DOOR_CLOSE_LIGHT), 1);
    EXPECT_FALSE(shownIn("HeartBox20", "item")) << "the ring was taken";
    EXPECT_TRUE(faultLines().empty());
}

TEST_F(BarTest, TheGuitaristsCaseOpensWithItsPressesOnceTheBinocularsAreGot) {
    // The binoculars must be picked up beforehand, because the case's lock accepts its presses
    // only with them.
    openBeach<Bar20>({}, {ItemIds::BEACH_BINOCULARS});
    ASSERT_TRUE(tapIn(BAR, "guitarist", 0.3));
    ASSERT_TRUE(onTop("GuitarCase20"));
    ASSERT_TRUE(tapIn("GuitarCase20", "touch", 0.3));
    ASSERT_TRUE(onTop("GuitarCaseInput20"));
    pressKeys("GuitarCaseInput20", GuitarCaseInput20::CORRECT_ARRAY);
    seconds(0.4);
    EXPECT_TRUE(complete(ConditionIds::BAR_GUITAR_CASE_LOCK_SOLVED));
    EXPECT_FALSE(used(ItemIds::BEACH_BINOCULARS)) << "the Santa bag's lock still needs them";
    // This covers both steps after the solve: the lock popping and the case then showing its open
    // picture.
    seconds(2.2);
    ASSERT_TRUE(onTop("GuitarCase20"));
    EXPECT_TRUE(shownIn("GuitarCase20", "open"));
    ASSERT_TRUE(tapIn("GuitarCase20", "item", 0.6));
    EXPECT_TRUE(got(ItemIds::BEACH_BOND));
    EXPECT_TRUE(faultLines().empty());
}

}  // namespace
}  // namespace backtest
