// The bathrobe shaken for its key and the window blind pulled up by a finger: the shake's
// timing and its one-time tap, taps and drags on the robe, the key taken, the blind's short and
// long pulls and its fall back, and the binoculars on the uncovered window.

#include "BathFixture.h"
#include "app/MyScrollView.h"
#include "chapters/hotel_day/Bathrobe12.h"
#include "chapters/hotel_day/Blind12.h"
#include "chapters/hotel_day/BlindBinoculars12.h"
#include "chapters/hotel_day/Washbasin12.h"
#include "chapters/hotel_day/WashbasinKey12.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace hotelbath {
namespace {

// Each test opens one layer through the fixture, acts on named nodes with tapIn, pull or a raw
// driver, then advances the clock with seconds() and reads node state, conditions and sound
// counts. No game time passes except through such waits, so the sums of the waits are the timings
// under test. A check placed just before and one just after a moment bracket it.
class BathrobeBlindTest : public BathTest {
protected:
    // The node is used without a null check, so Blind12 has to be open when this is called.
    static float zoom() { return engine::Driver::find("GameScene/layer/Blind12/front")->getScale(); }
    static float blindY() {
        // A missing node gives a height far outside the blind's range, so a comparison fails in
        // the test instead of crashing on a null pointer.
        engine::Node* blind = nodeIn("Blind12", "blind");
        return blind ? blind->getPositionY() : -1000.0f;
    }
    // The finger down on the blind, moved up by `rise` over the frames (and then by the extra
    // moves), lifted unless `lift` is false.
    void pull(float rise, bool lift = true, unsigned steps = 10) {
        // The start is worked out once, before the blind moves. Reading the centre again later
        // would add the blind's own travel to the rise.
        const engine::Vec2 from = centreOf("Blind12", "blind") + engine::Vec2(0, -150);
        engine::Driver driver;
        // An ASSERT in a helper returns from the helper only. After a failed touch the calling
        // test still runs on, and its own checks fail as well.
        ASSERT_TRUE(driver.touchDown(from));
        seconds(1.0 / 60);
        for (unsigned i = 1; i <= steps; ++i) {
            // Each move is an offset from the start, not from the move before, so no rounding adds
            // up and the last one lands exactly on `rise`. With 10 steps a rise of 200 goes 20 a
            // frame, and 201 ends on 201, which the limit cases below depend on.
            ASSERT_TRUE(driver.touchMove(from + engine::Vec2(0, rise * static_cast<float>(i) / steps)));
            seconds(1.0 / 60);
        }
        // With `lift` false the touch stays down after the local driver is gone, and the caller
        // has to end it through another driver.
        if (lift) {
            ASSERT_TRUE(driver.touchUp(from + engine::Vec2(0, rise)));
        }
    }
};

TEST_F(BathrobeBlindTest, ATapShakesTheRobeForOneAndAHalfSecondsAndTheKeyFallsAtTheEnd) {
    openDay<Bathrobe12>();
    EXPECT_FALSE(shownIn("Bathrobe12", "key"));
    EXPECT_FALSE(shownIn("Bathrobe12", "touch"));
    ASSERT_TRUE(tapIn("Bathrobe12", "bathrobe", 0.05));
    EXPECT_EQ(played(SoundManager::fileName::CUSHION), 1);
    EXPECT_FALSE(buttonsShown());
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    engine::Node* robe = nodeIn("Bathrobe12", "bathrobe");
    // The tap above already let 0.05 s pass, so this wait ends at about 0.3 s.
    seconds(0.25);  // ~0.3: the first swing's end
    EXPECT_NEAR(robe->getRotation(), -3.0f, 0.3f);
    EXPECT_FALSE(tapIn("Bathrobe12", "bathrobe", 0.1)) << "a second tap during the shake is swallowed";
    // The swallowed tap took 0.1 s of its own: 0.3 + 0.1 + 0.4 gives about 0.8 s. Changing any
    // wait here shifts all the later checks.
    seconds(0.4);  // ~0.8
    EXPECT_NEAR(robe->getRotation(), 2.0f, 0.3f);
    EXPECT_FALSE(complete(ConditionIds::BATHROBE_SHAKEN));
    // This check and the next one close in on the end of the shake: the condition is still open at
    // about 1.15 s and complete at about 1.25 s.
    seconds(0.35);  // ~1.15
    EXPECT_FALSE(complete(ConditionIds::BATHROBE_SHAKEN));
    seconds(0.1);  // ~1.25
    EXPECT_TRUE(complete(ConditionIds::BATHROBE_SHAKEN));
    EXPECT_FLOAT_EQ(robe->getRotation(), 0.0f);
    EXPECT_EQ(played(SoundManager::fileName::KEY_FALL), 1);
    // A second tap that had got through would have raised this count to 2.
    EXPECT_EQ(played(SoundManager::fileName::CUSHION), 1) << "one shake";
    EXPECT_TRUE(shownIn("Bathrobe12", "key"));
    EXPECT_TRUE(shownIn("Bathrobe12", "touch"));
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(robe)->isTouchEnabled());
    // The buttons are looked at only here, at about 1.45 s, so the test leaves open when exactly
    // after the key's fall they return.
    seconds(0.2);
    EXPECT_TRUE(buttonsShown());
    // The wait is longer than a whole shake, so a shake started by this tap would show in the
    // sound count below.
    EXPECT_FALSE(tapIn("Bathrobe12", "bathrobe", 1.5)) << "the robe no longer reacts";
    EXPECT_EQ(played(SoundManager::fileName::CUSHION), 1);
}

TEST_F(BathrobeBlindTest, ADragEndingOnTheRobeShakesItAndOneEndingOffItDoesNot) {
    struct Case {
        const char* name;
        engine::Vec2 by;
        bool shakes;
    };
    // The offsets are taken from the robe's centre. What decides is where the finger is lifted,
    // not that it moved: 20 across and 30 down still ends on the robe, 420 down or 300 sideways
    // does not.
    for (const Case& c : {Case{"a short drag on the robe", {20, -30}, true},
                          Case{"a long drag off the robe", {0, -420}, false},
                          Case{"a long drag sideways off it", {300, 0}, false}}) {
        SCOPED_TRACE(c.name);
        // The cases expect a sound count of 1, then 0, then 0, so each has to start from a fresh
        // game.
        restart();
        openDay<Bathrobe12>();
        const engine::Vec2 from = centreOf("Bathrobe12", "bathrobe");
        engine::Driver::Result result = engine::Driver().drag(from, from + c.by, 8);
        ASSERT_TRUE(result) << result.message;
        // A shake completes its condition at about 1.25 s, so by now a case that shakes has
        // finished and one that does not would have shown itself.
        seconds(1.5);
        EXPECT_EQ(played(SoundManager::fileName::CUSHION), c.shakes ? 1 : 0);
        EXPECT_EQ(complete(ConditionIds::BATHROBE_SHAKEN), c.shakes);
    }
}

TEST_F(BathrobeBlindTest, TheFallenKeyLeadsToItsPickUpAndAfterwardsNothingIsLeftToTap) {
    // The day starts with the shake already done, so the layers have to build their state from the
    // condition alone, without the animation having run.
    startDay({{}, {ConditionIds::BATHROBE_SHAKEN}});
    pushOver<Washbasin12>();
    EXPECT_TRUE(shownIn("Washbasin12", "key")) << "the hub shows the key on the floor";
    ASSERT_TRUE(tapIn("Washbasin12", "bathrobe", 0.3));
    ASSERT_NE(top<Bathrobe12>(), nullptr);
    EXPECT_TRUE(shownIn("Bathrobe12", "key"));
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(nodeIn("Bathrobe12", "bathrobe"))->isTouchEnabled())
        << "shaken on an earlier visit";
    ASSERT_TRUE(tapIn("Bathrobe12", "touch", 0.3));
    ASSERT_NE(top<WashbasinKey12>(), nullptr);
    ASSERT_TRUE(tapIn("WashbasinKey12", "key", 0.5));
    EXPECT_TRUE(got(ItemIds::TV_BOARD_KEY));
    // The pick-up leaves the item's view open, and it is closed first so that the step back acts
    // on the layer below.
    closeItemView();
    back(0.5);
    ASSERT_NE(top<Bathrobe12>(), nullptr);
    // The key and its touch area depend on the key being taken, the robe on the shake being done.
    // With both behind the player, the robe must not become tappable again.
    EXPECT_FALSE(shownIn("Bathrobe12", "key"));
    EXPECT_FALSE(shownIn("Bathrobe12", "touch"));
    EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(nodeIn("Bathrobe12", "bathrobe"))->isTouchEnabled());
    back(0.5);
    EXPECT_FALSE(shownIn("Washbasin12", "key"));
}

TEST_F(BathrobeBlindTest, WithAFullBarTheKeyStaysWhereItLies) {
    // Fourteen other items fill the bar, leaving no slot for the key.
    openDay<WashbasinKey12>({{}, {ConditionIds::BATHROBE_SHAKEN}},
                            {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014});
    ASSERT_TRUE(tapIn("WashbasinKey12", "key", 0.5));
    // The refusal must change nothing: the key is neither handed over nor hidden, so the player
    // can come back for it.
    EXPECT_FALSE(got(ItemIds::TV_BOARD_KEY));
    EXPECT_TRUE(shownIn("WashbasinKey12", "key"));
    EXPECT_NE(engine::Driver::find("GameScene/FrameLayer"), nullptr) << "the full bar's warning";
}

TEST_F(BathrobeBlindTest, APullOfUpTo200FallsBackFivePointsAFrameAndALongerOneRaisesTheBlind) {
    struct Case {
        const char* name;
        float rise;
        bool opens;
    };
    // 200 and 201 pin the limit from both sides: the blind rises only for a pull of more than 200.
    // The 400 pull goes 40 a move, so it stands at 200 after the fifth move, passes the limit with
    // the sixth and has four more moves to go.
    for (const Case& c : {Case{"a short pull", 120.0f, false}, Case{"exactly 200", 200.0f, false},
                          Case{"201", 201.0f, true}, Case{"a long pull", 400.0f, true}}) {
        SCOPED_TRACE(c.name);
        restart();
        openDay<Blind12>();
        EXPECT_FLOAT_EQ(blindY(), Blind12::REST_Y);
        EXPECT_FALSE(shownIn("Blind12", "touch"));
        // The finger stays down, so what follows shows what the pull alone does before any lift.
        pull(c.rise, false);
        if (!c.opens) {
            EXPECT_NEAR(blindY(), Blind12::REST_Y + c.rise, 0.01f) << "held where the finger is";
            EXPECT_FALSE(shownIn("Blind12", "touch"));
            ASSERT_TRUE(engine::Driver().touchUp(centreOf("Blind12", "blind")));
            // The height is taken right after the lift, before a frame has run, so the next frame
            // shows exactly one step of the fall.
            const float held = blindY();
            seconds(1.0 / 60);
            EXPECT_NEAR(blindY(), held - Blind12::SINK_STEP, 0.01f) << "5 points a frame";
            // From 200 the fall takes 200 / 5 = 40 frames, about 0.7 s at 60 frames a second, so
            // the blind has long come to rest.
            seconds(3.0);
            EXPECT_LE(blindY(), Blind12::REST_Y);
            // The fall does not clamp to the rest height, so the blind may end lower, but by less
            // than one step.
            EXPECT_GT(blindY(), Blind12::REST_Y - Blind12::SINK_STEP) << "stops at the first frame at or below the rest";
            const float rested = blindY();
            seconds(0.5);
            EXPECT_FLOAT_EQ(blindY(), rested);
            EXPECT_FALSE(shownIn("Blind12", "touch"));
            continue;
        }
        // The window's touch area and the input lock come with the pull itself, while the finger
        // is still down.
        EXPECT_TRUE(shownIn("Blind12", "touch"));
        EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
        engine::Driver().touchUp(centreOf("Blind12", "blind"));
        seconds(1.1);
        EXPECT_FLOAT_EQ(blindY(), Blind12::RAISED_Y) << "raised for good";
        // At 5 points a frame, a fall wrongly left running would show clearly after another
        // second.
        seconds(1.0);
        EXPECT_FLOAT_EQ(blindY(), Blind12::RAISED_Y) << "no fall back";
        EXPECT_FALSE(dynamic_cast<engine::ui::Widget*>(nodeIn("Blind12", "blind"))->isTouchEnabled());
    }
}

TEST_F(BathrobeBlindTest, TheBlindMovesOnlyWhileTheFingerIsAboveItsStartAndAGrabStopsTheFall) {
    openDay<Blind12>();
    const engine::Vec2 from = centreOf("Blind12", "blind") + engine::Vec2(0, -150);
    engine::Driver driver;
    ASSERT_TRUE(driver.touchDown(from));
    seconds(1.0 / 60);
    ASSERT_TRUE(driver.touchMove(from + engine::Vec2(0, 80)));
    seconds(1.0 / 60);
    EXPECT_NEAR(blindY(), Blind12::REST_Y + 80, 0.01f);
    ASSERT_TRUE(driver.touchMove(from + engine::Vec2(0, -60)));
    seconds(1.0 / 60);
    EXPECT_NEAR(blindY(), Blind12::REST_Y + 80, 0.01f) << "below the start: stays where the last rise put it";
    // The rise counts from where the finger went down, not from the last height: 150 above the
    // start gives rest + 150, not rest + 230. It stays under 200, so the lift starts a fall.
    ASSERT_TRUE(driver.touchMove(from + engine::Vec2(0, 150)));
    seconds(1.0 / 60);
    ASSERT_TRUE(driver.touchUp(from + engine::Vec2(0, 150)));
    // About 12 frames at 5 points each take off 60, leaving the blind near rest + 90. The bounds
    // below are wide enough for a frame more or less.
    seconds(0.2);  // falling
    const float falling = blindY();
    EXPECT_LT(falling, Blind12::REST_Y + 150);
    EXPECT_GT(falling, Blind12::REST_Y + 60);
    // Grabbed again low on the blind: the fall stops, the next move counts from the rest height.
    const engine::Vec2 grab(from.x, from.y + 100);
    ASSERT_TRUE(driver.touchDown(grab));
    // Without the grab the blind would sink about 60 points more in this time.
    seconds(0.2);
    EXPECT_FLOAT_EQ(blindY(), falling) << "held";
    ASSERT_TRUE(driver.touchMove(grab + engine::Vec2(0, 30)));
    seconds(1.0 / 60);
    // The blind drops from about rest + 90 to rest + 30 with this move, because a new grab does
    // not remember the height it caught.
    EXPECT_NEAR(blindY(), Blind12::REST_Y + 30, 0.01f);
    ASSERT_TRUE(driver.touchUp(grab + engine::Vec2(0, 30)));
}

TEST_F(BathrobeBlindTest, TheBinocularsOnTheUncoveredWindowLeadToTheViewAndStayInTheBar) {
    openDay<Blind12>({}, {ItemIds::HOTEL_BINOCULARS});
    // 260 is past the limit of 200, and the wait below lets the raise finish before the window is
    // used.
    pull(260);
    seconds(1.2);
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit == 0 ? "first look" : "second look");
        // The first look drags the binoculars from the bar, the second selects them and taps. The
        // call waits until the front has a running action, so the times below count from the start
        // of the zoom.
        useOn(ItemIds::HOTEL_BINOCULARS, "Blind12", "touch", visit == 0,
              [] { return engine::Driver::find("GameScene/layer/Blind12/front")->getNumberOfRunningActions() > 0; });
        seconds(1.0);  // ~1.05
        EXPECT_FLOAT_EQ(zoom(), Blind12::ZOOM_SCALE);
        EXPECT_EQ(top<BlindBinoculars12>(), nullptr);
        // The view is absent at about 1.05 s and present at about 1.55 s, so it opens between the
        // two, after the zoom has reached its full scale.
        seconds(0.5);  // ~1.55
        auto* view = top<BlindBinoculars12>();
        ASSERT_NE(view, nullptr);
        // The zoom is already undone beneath the view, so going back shows the window at its
        // normal size.
        EXPECT_FLOAT_EQ(zoom(), Blind12::REST_SCALE);
        // The binoculars must not be used up, otherwise the second look would have no item to work
        // with.
        EXPECT_FALSE(used(ItemIds::HOTEL_BINOCULARS));
        EXPECT_FALSE(slotShown(ItemIds::HOTEL_BINOCULARS)) << "the bar's slots hidden under the view";
        MyScrollView* window = view->getSightWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_FLOAT_EQ(window->getZoomScale(), 4.0f);
        seconds(2.0);
        back(0.5);
        ASSERT_NE(top<Blind12>(), nullptr);
        EXPECT_TRUE(slotShown(ItemIds::HOTEL_BINOCULARS));
        EXPECT_FLOAT_EQ(blindY(), Blind12::RAISED_Y) << "still raised";
        EXPECT_TRUE(shownIn("Blind12", "touch"));
    }
}

TEST_F(BathrobeBlindTest, TheWindowRefusesOtherItemsDropsBesideItAndTheBinocularsWhileTheBlindIsDown) {
    for (const Drop& c : {Drop{"the binoculars beside the window", ItemIds::HOTEL_BINOCULARS, false},
                          Drop{"the scissors on the window", ItemIds::HOTEL_SCISSORS, true}}) {
        SCOPED_TRACE(c.name);
        restart();
        openDay<Blind12>();
        pull(260);
        seconds(1.2);
        dropItem(c, "Blind12", "touch", engine::Vec2(600, 260));
        // A view opens within about 1.55 s of a valid drop, so by now a wrongly accepted one would
        // be on top.
        seconds(2.0);
        EXPECT_EQ(top<BlindBinoculars12>(), nullptr);
        EXPECT_FLOAT_EQ(zoom(), 1.0f);
    }
    restart();
    auto* blind = openDay<Blind12>({}, {ItemIds::HOTEL_BINOCULARS});
    // Here the item is the right one and only the blind, never pulled in this part, stands in the
    // way.
    select(ItemIds::HOTEL_BINOCULARS);
    EXPECT_FALSE(blind->canMix()) << "the window is covered";
    tap(centreOf("Blind12", "blind"));
    seconds(2.0);
    EXPECT_EQ(top<BlindBinoculars12>(), nullptr);
}

}  // namespace
}  // namespace hotelbath
