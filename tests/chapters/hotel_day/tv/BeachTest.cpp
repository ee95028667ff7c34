// The beach through the front door by day: the glass case knocked and broken, the bell rung and
// the waiter's coming, the bread, the parasol pressed and the woman sent away with the float ring.

#include "TvDayFixture.h"
#include "chapters/hotel_day/BeachChair9.h"
#include "chapters/hotel_day/Bell9.h"
#include "chapters/hotel_day/BreadDish9.h"
#include "chapters/hotel_day/Door9.h"
#include "chapters/hotel_day/Parasol9.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace tvday {
namespace {

using SM = SoundManager::fileName;

// Plays the beach close-ups by tapping nodes and dropping items, moves time on with seconds(),
// then checks the top layer, the opacities, the sounds and what was saved. Door9 is the hub: its
// chair leads to BeachChair9 and, once the glass is broken, on to Bell9; the waiter's spot leads
// to BreadDish9, and the parasol to Parasol9 or, with the woman gone, to the chair. The waits add
// up within a test, so changing one moves each later check on the same sequence.
class BeachTest : public TvDayTest {
protected:
    // Looked up anew on each call, so a press and its release both aim at the node as it stands at
    // that moment.
    static engine::Node* parasolTouch() { return nodeIn("Parasol9", "touch"); }
};

TEST_F(BeachTest, TheCaseKnocksThenTheHammerBreaksItAndTheChairLeadsToTheBell) {
    // The first argument is the progress already made, used items and then met conditions; the
    // second is what the player holds. Here the hammer is in hand and the case is whole.
    openDay<Door9>({}, {ItemIds::HAMMER});
    EXPECT_TRUE(shownIn("Door9", "case"));
    EXPECT_FALSE(shownIn("Door9", "waiter_touch"));
    ASSERT_TRUE(tapIn("Door9", "chair", 0.3));
    ASSERT_EQ(topName(), "BeachChair9");
    ASSERT_TRUE(tapIn("BeachChair9", "touch", 0.1));
    EXPECT_EQ(played(SM::KNOCK), 1);
    EXPECT_FALSE(tapIn("BeachChair9", "touch", 0.1)) << "the spot is away for a second after a knock";
    seconds(0.85);
    ASSERT_TRUE(tapIn("BeachChair9", "touch", 0.1));
    EXPECT_EQ(played(SM::KNOCK), 2);
    // The second knock takes the spot away as well, so it has to come back before the hammer can
    // be dropped on it.
    seconds(1.0);

    useOn(ItemIds::HAMMER, "BeachChair9", "touch", true, [] { return used(ItemIds::HAMMER); });
    EXPECT_TRUE(savedUsed(ItemIds::HAMMER));
    EXPECT_EQ(opacityIn("BeachChair9", "action"), 255);
    // A second drop in the same frame breaks nothing more.
    top<BeachChair9>()->mix();
    // The case outlasts the blow: it is still drawn right after the drop and gone a second later,
    // while the action picture needs up to two seconds to vanish.
    EXPECT_TRUE(shownIn("BeachChair9", "case"));
    seconds(1.0);
    EXPECT_FALSE(shownIn("BeachChair9", "case"));
    EXPECT_EQ(played(SM::BREAK_GLASS), 1);
    seconds(1.0);
    EXPECT_EQ(opacityIn("BeachChair9", "action"), 0);
    // Still the two knocks from before: the hammer's drop makes the breaking sound and no knock.
    EXPECT_EQ(played(SM::KNOCK), 2);
    ASSERT_TRUE(tapIn("BeachChair9", "touch", 0.3));
    EXPECT_EQ(topName(), "Bell9");
    back(0.3);
    back(0.3);
    EXPECT_FALSE(shownIn("Door9", "case"));
}

TEST_F(BeachTest, TheBellRingsOnceAndIsNotOfferedAgain) {
    // The hammer is listed as used, so the case is already broken and the first tap goes straight
    // to the bell.
    openDay<BeachChair9>({{ItemIds::HAMMER}, {}});
    ASSERT_TRUE(tapIn("BeachChair9", "touch", 0.3));
    ASSERT_EQ(topName(), "Bell9");
    // With no wait after the tap, the next line shows that the ring is saved at once and not at
    // the end of the sequence.
    ASSERT_TRUE(tapIn("Bell9", "touch", 0.0));
    EXPECT_TRUE(savedComplete(ConditionIds::HOTEL_BELL_RUNG));
    // A second tap in the same frame rings nothing more.
    EXPECT_FALSE(tapIn("Bell9", "touch", 0.15));
    EXPECT_EQ(played(SM::CALL_BELL), 1);
    EXPECT_FALSE(buttonsShown());
    seconds(8.0);
    EXPECT_EQ(topName(), "HotelDaytime9_12") << "the bell and the chair under it popped";
    // A newly built bell has only the progress to go by, so this checks the saved ring and not a
    // state left in the old layer.
    pushOver<Bell9>();
    EXPECT_FALSE(shownIn("Bell9", "touch")) << "rung, the bell takes no more presses";
}

TEST_F(BeachTest, FromTheDoorTheBellSequenceEndsBackAtTheDoorWithTheWaiterOnce) {
    openDay<Door9>({{ItemIds::HAMMER}, {}});
    ASSERT_TRUE(tapIn("Door9", "chair", 0.3));
    ASSERT_TRUE(tapIn("BeachChair9", "touch", 0.3));
    ASSERT_EQ(topName(), "Bell9");
    ASSERT_TRUE(tapIn("Bell9", "touch", 0.0));
    // 2.45 s is just short of the pop at 2.5 s, and the next 0.1 s steps over it.
    seconds(2.45);
    EXPECT_EQ(topName(), "Bell9");
    seconds(0.1);
    ASSERT_EQ(topName(), "Door9") << "bell and chair popped at the middle of the fade, 2.5 s in";
    EXPECT_TRUE(savedComplete(ConditionIds::HOTEL_WAITER_CAME));
    // The waiter's spot is there from the first drawing although he is still fully transparent;
    // the blocked input keeps it from being tapped early.
    EXPECT_TRUE(shownIn("Door9", "waiter_touch"));
    EXPECT_EQ(opacityIn("Door9", "waiter"), 0);
    // Counted from the ring, 2.55 + 2.95 = 5.5 s is still silent and 5.6 s has the cart. One
    // second more, at 6.6 s, he is fully drawn.
    seconds(2.95);
    EXPECT_EQ(played(SM::CART), 0);
    seconds(0.1);
    EXPECT_EQ(played(SM::CART), 1);
    seconds(1.0);
    EXPECT_EQ(opacityIn("Door9", "waiter"), 255) << "6.5 s after the ring";
    EXPECT_EQ(opacityIn("Door9", "bread"), 255);
    EXPECT_FALSE(buttonsShown()) << "still inside the 8 s of blocked input";
    // 6.6 + 1.6 = 8.2 s, just past the end of the blocked input.
    seconds(1.6);
    EXPECT_TRUE(buttonsShown());

    ASSERT_TRUE(tapIn("Door9", "waiter_touch", 0.3));
    ASSERT_EQ(topName(), "BreadDish9");
    ASSERT_TRUE(tapIn("BreadDish9", "bread", 1.0));
    EXPECT_TRUE(savedGot(ItemIds::BREAD));
    closeItemView();
    back(0.3);
    ASSERT_EQ(topName(), "Door9");
    EXPECT_EQ(opacityIn("Door9", "waiter"), 255) << "drawn at once from now on";
    EXPECT_EQ(opacityIn("Door9", "bread"), 0) << "the bread is taken";
    // Longer than the whole of his first coming took after the door was drawn, so a second cart
    // would have been heard by now.
    seconds(4.0);
    EXPECT_EQ(played(SM::CART), 1) << "he comes once";
}

TEST_F(BeachTest, TheDoorDrawnAfterTheBellByAnyWayBringsTheWaiterOnce) {
    // The bell rung, the game ended before the door was drawn again.
    openDay<Door9>({{ItemIds::HAMMER}, {ConditionIds::HOTEL_BELL_RUNG}});
    // Drawing the door is what completes this condition when the bell has been rung; no tap is
    // needed. He is still transparent then, as the coming has only started.
    EXPECT_TRUE(complete(ConditionIds::HOTEL_WAITER_CAME));
    EXPECT_EQ(opacityIn("Door9", "waiter"), 0);
    seconds(4.1);
    EXPECT_EQ(opacityIn("Door9", "waiter"), 255);
    EXPECT_EQ(played(SM::CART), 1);
    back(0.3);
    pushOver<Door9>();
    EXPECT_EQ(opacityIn("Door9", "waiter"), 255);
    seconds(4.0);
    // One cart was counted above and none is expected here, so the count starts anew with
    // pushOver(). back() alone keeps it, as the test before this one shows.
    EXPECT_EQ(played(SM::CART), 0);
}

// The four close-ups are pushed over each other in one run, so each is drawn from the same
// progress. She needs the clock solved and the ring unused: {hammer} with the clock solved shows
// her, and adding the used ring hides her again.
TEST_F(BeachTest, TheWomanShowsOnTheBeachOnlyWhileShesComeAndTheRingIsNotUsed) {
    struct Case {
        const char* name;
        playtest::Progress progress;
        bool woman;
    };
    const Case cases[] = {
        {"not come", {{ItemIds::HAMMER}, {}}, false},
        {"come", {{ItemIds::HAMMER}, {ConditionIds::CLOCK_SOLVED}}, true},
        {"sent away", {{ItemIds::HAMMER, ItemIds::INFLATED_SWIM_RING}, {ConditionIds::CLOCK_SOLVED}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        startDay(c.progress);
        pushOver<Door9>();
        EXPECT_EQ(shownIn("Door9", "woman"), c.woman);
        pushOver<BeachChair9>();
        EXPECT_EQ(shownIn("BeachChair9", "woman"), c.woman);
        pushOver<Bell9>();
        EXPECT_EQ(shownIn("Bell9", "woman"), c.woman);
        pushOver<Parasol9>();
        EXPECT_EQ(shownIn("Parasol9", "woman"), c.woman);
    }
}

TEST_F(BeachTest, APressOnTheParasolGivesOnlyWhileTheFingerIsDown) {
    openDay<Door9>({{}, {ConditionIds::CLOCK_SOLVED}});
    ASSERT_TRUE(tapIn("Door9", "parasol", 0.3));
    ASSERT_EQ(topName(), "Parasol9");
    // Press and release are sent apart because tapIn() does both, and the gap is there only
    // between them.
    engine::Driver driver;
    ASSERT_TRUE(driver.touchDown(engine::Driver::worldCentre(parasolTouch())));
    seconds(0.2);
    EXPECT_TRUE(shownIn("Parasol9", "empty"));
    EXPECT_FALSE(shownIn("Parasol9", "open"));
    EXPECT_EQ(played(SM::CUSHION), 1);
    ASSERT_TRUE(driver.touchUp(engine::Driver::worldCentre(parasolTouch())));
    seconds(0.05);
    EXPECT_FALSE(shownIn("Parasol9", "empty"));
    EXPECT_TRUE(shownIn("Parasol9", "open"));
    EXPECT_TRUE(shownIn("Parasol9", "woman"));
}

// Both ways of using the ring must end alike, but they differ at the start. A drag ends in a drop
// with no press on the parasol, so nothing shuts the gap and it fades with the rest; a press with
// the ring selected is followed by a release, which does shut it.
TEST_F(BeachTest, TheRingSendsTheWomanAwayOnThePressOrOnADropAndHerGlassIsLeftOnTheChair) {
    for (bool drag : {false, true}) {
        SCOPED_TRACE(drag ? "dragged" : "selected and pressed");
        restart();
        startDay({{ItemIds::HAMMER}, {ConditionIds::CLOCK_SOLVED}}, {ItemIds::INFLATED_SWIM_RING});
        pushOver<Door9>();
        ASSERT_TRUE(tapIn("Door9", "parasol", 0.3));
        ASSERT_EQ(topName(), "Parasol9");
        if (drag) {
            useOn(ItemIds::INFLATED_SWIM_RING, "Parasol9", "touch", true,
                  [] { return used(ItemIds::INFLATED_SWIM_RING); });
            EXPECT_TRUE(shownIn("Parasol9", "empty")) << "no release after a drop: the gap fades out";
            seconds(0.5);
            // Half a second on, the gap is still partly visible, which tells a slow fade from a
            // node hidden at once.
            EXPECT_GT(opacityIn("Parasol9", "empty"), 0);
        } else {
            select(ItemIds::INFLATED_SWIM_RING);
            engine::Driver driver;
            ASSERT_TRUE(driver.touchDown(engine::Driver::worldCentre(parasolTouch())));
            seconds(0.05);
            EXPECT_TRUE(used(ItemIds::INFLATED_SWIM_RING)) << "the mix runs on the press";
            ASSERT_TRUE(driver.touchUp(engine::Driver::worldCentre(parasolTouch())));
            seconds(0.05);
            EXPECT_FALSE(shownIn("Parasol9", "empty")) << "the release still shuts the gap";
            EXPECT_TRUE(shownIn("Parasol9", "open"));
            EXPECT_LT(opacityIn("Parasol9", "open"), 255) << "while the parasol fades on";
        }
        EXPECT_TRUE(savedUsed(ItemIds::INFLATED_SWIM_RING));
        EXPECT_EQ(played(SM::GREATE), 1);
        // A press that uses the ring does not also make the cushion sound of an empty-handed
        // press.
        EXPECT_EQ(played(SM::CUSHION), 0);
        // A second drop in the same frame does nothing more.
        top<Parasol9>()->mix();
        EXPECT_EQ(played(SM::GREATE), 1);
        // After two seconds the parasol can no longer be touched but is still the top layer; the
        // pop comes within the next 1.6 s.
        seconds(2.0);
        EXPECT_FALSE(shownIn("Parasol9", "touch"));
        EXPECT_EQ(topName(), "Parasol9");
        seconds(1.6);
        ASSERT_EQ(topName(), "Door9") << "popped under the fade, 1 s after the parasol has faded";
        EXPECT_FALSE(shownIn("Door9", "woman"));
        EXPECT_FALSE(shownIn("Door9", "open"));
        // Lets the black fade finish before the door is tapped again.
        seconds(2.0);
        ASSERT_TRUE(tapIn("Door9", "parasol", 0.3));
        ASSERT_EQ(topName(), "BeachChair9") << "with her gone, the parasol's spot shows the chair";
        EXPECT_TRUE(shownIn("BeachChair9", "item"));
        ASSERT_TRUE(tapIn("BeachChair9", "item", 1.0));
        EXPECT_TRUE(savedGot(ItemIds::BEACH_CHAIR_GLASS));
        closeItemView();
        // The chair is opened a second time through its own spot, so the missing glass comes from
        // the saved pick-up and not from the way in.
        back(0.3);
        ASSERT_TRUE(tapIn("Door9", "chair", 0.3));
        EXPECT_FALSE(shownIn("BeachChair9", "item"));
    }
}

TEST_F(BeachTest, TheGlassHintSlidesOnTheChairForAsLongAsItIsShown) {
    openDay<BeachChair9>({{ItemIds::HAMMER, ItemIds::INFLATED_SWIM_RING}, {ConditionIds::CLOCK_SOLVED}});
    engine::Node* slide = nodeIn("BeachChair9", "item/slide");
    ASSERT_NE(slide, nullptr);
    // The start is read from the scene and not written here, so the hint may be moved without
    // touching the test. The samples are taken 0.5 s and 1.55 s later, and a tolerance of one unit
    // leaves room for the frame steps.
    const float x = slide->getPositionX();
    seconds(0.5);
    EXPECT_NEAR(slide->getPositionX(), x + BeachChair9::SLIDE_DISTANCE, 1.0);
    seconds(1.05);
    EXPECT_NEAR(slide->getPositionX(), x, 1.0);
}

}  // namespace
}  // namespace tvday
