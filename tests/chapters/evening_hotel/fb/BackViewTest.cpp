// The evening hotel's back view (view 28) played through the driver from set progress: the diver
// and the gas cylinder, the door to the beach chair and its parasol with the big porcupinefish,
// the bath tub and the fishing rod, and the washbasin with its drawers and star picture.

#include <string>
#include <vector>

#include "FbFixture.h"
#include "chapters/evening_hotel/BathTab28.h"
#include "chapters/evening_hotel/BeachChair28.h"
#include "chapters/evening_hotel/Diver28.h"
#include "chapters/evening_hotel/Door28.h"
#include "chapters/evening_hotel/Parasol28.h"
#include "chapters/evening_hotel/Washbasin28.h"
#include "chapters/evening_hotel/WashbasinLeft28.h"
#include "chapters/evening_hotel/WashbasinRight28.h"
#include "chapters/evening_hotel/WashbasinStar28.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace eveninghotelfb {
namespace {

using BackViewTest = FbTest;
using SM = SoundManager::fileName;

// The silent counterpart of the next test: the cylinder is held but never given, so leaving must
// play no dive. The half second after back gives a delayed sound time to be counted.
TEST_F(BackViewTest, LeavingTheDiverWithoutTheCylinderIsSilent) {
    openHotel<Diver28>({}, {ItemIds::GAS_CYLINDER});
    back();
    seconds(0.5);
    EXPECT_EQ(played(SM::DIVING_WATER), 0);
    EXPECT_FALSE(used(ItemIds::GAS_CYLINDER));
}

TEST_F(BackViewTest, TheCylinderGivenTheDiverHandsOverTheExtinguisherAndIsHeardDivingOnceAsThePlayerLeaves) {
    openHotel<Diver28>({}, {ItemIds::GAS_CYLINDER});
    // This tap must land yet start nothing: the cylinder is in the bar but not selected, so its
    // picture stays at opacity 0.
    ASSERT_TRUE(tapIn("Diver28", "touch")) << "nothing selected";
    EXPECT_EQ(opacityIn("Diver28", "bonbe"), 0);
    dragOnto(ItemIds::GAS_CYLINDER, "Diver28", "touch");
    EXPECT_FALSE(buttonsShown());
    EXPECT_FALSE(used(ItemIds::GAS_CYLINDER));
    // Brackets the hand-over: nothing at 1.8 s, done at 2.0 s. The cylinder is used up and the
    // extinguisher received by the same check, so neither may come early.
    seconds(1.8);
    EXPECT_FALSE(used(ItemIds::GAS_CYLINDER));
    seconds(0.2);
    EXPECT_TRUE(used(ItemIds::GAS_CYLINDER)) << "at 2 s";
    EXPECT_TRUE(got(ItemIds::FIRE_EXTINGUISHER));
    EXPECT_EQ(played(SM::DIVING_WATER), 0) << "not while he stands there";
    closeItemView();
    seconds(0.5);
    // The dive belongs to leaving, not to the hand-over, so its count goes from 0 to 1 only after
    // this step.
    back();
    seconds(0.5);
    EXPECT_EQ(played(SM::DIVING_WATER), 1);
}

TEST_F(BackViewTest, TheBathTubFishesThePorcupinefishWithTheRod) {
    openHotel<BathTab28>({}, {ItemIds::EVENING_FISHING_ROD});
    EXPECT_TRUE(shownIn("BathTab28", "floating"));
    dragOnto(ItemIds::EVENING_FISHING_ROD, "BathTab28", "touch");
    EXPECT_FALSE(buttonsShown());
    seconds(2.0);
    EXPECT_FALSE(got(ItemIds::PORCUPINEFISH));
    engine::Node* line = nodeIn("BathTab28", "action");
    // By 2 s the line has reached its resting height. It then hangs there for 1 s, so the catch is
    // absent at 2.8 s and present at 3.0 s.
    EXPECT_FLOAT_EQ(line->getPositionY(), BathTab28::LINE_Y);
    seconds(0.8);
    EXPECT_FALSE(got(ItemIds::PORCUPINEFISH)) << "the line waits 1 s";
    seconds(0.2);
    EXPECT_TRUE(used(ItemIds::EVENING_FISHING_ROD));
    EXPECT_TRUE(got(ItemIds::PORCUPINEFISH));
    EXPECT_EQ(played(SM::FISHING_FINISH), 1);
    closeItemView();
    // Checked twice on purpose: here the fish fades out in the close-up that is already open, and
    // below a newly built close-up must leave it out from the start.
    EXPECT_EQ(opacityIn("BathTab28", "floating"), 0);
    back();
    pushOver<BathTab28>();
    EXPECT_FALSE(shownIn("BathTab28", "floating")) << "no fish left in the tub";
}

TEST_F(BackViewTest, TheDoorLeadsToTheChairAndItsParasolWhoseBurstShowsTheFlower) {
    openHotel<Door28>({}, {ItemIds::PORCUPINEFISH_BIG});
    EXPECT_FALSE(shownIn("Door28", "open"));
    ASSERT_TRUE(tapIn("Door28", "touch"));
    ASSERT_NE(top<BeachChair28>(), nullptr);
    EXPECT_TRUE(shownIn("BeachChair28", "touch"));
    EXPECT_FALSE(shownIn("BeachChair28", "open"));
    EXPECT_FALSE(shownIn("BeachChair28", "flower"));
    ASSERT_TRUE(tapIn("BeachChair28", "touch"));
    ASSERT_NE(top<Parasol28>(), nullptr);
    // Measured with the parasol on top, so one less means that the chair is uncovered again.
    const size_t parasolDepth = depth();

    dragOnto(ItemIds::PORCUPINEFISH_BIG, "Parasol28", "touch");
    // The condition is recorded as soon as the fish is used, before the burst is seen, so the
    // progress does not depend on the animation reaching its end.
    EXPECT_TRUE(complete(ConditionIds::PARASOL_FLOAT_BURST));
    EXPECT_FALSE(used(ItemIds::PORCUPINEFISH_BIG)) << "kept for the turtle";
    // The float is still whole at 1.4 s and gone at 2.0 s.
    seconds(1.4);
    EXPECT_TRUE(shownIn("Parasol28", "ukiwa"));
    seconds(0.6);
    EXPECT_FALSE(shownIn("Parasol28", "ukiwa")) << "burst at 2 s";
    EXPECT_EQ(played(SM::CRACKER), 1);
    // Counted from the use, the parasol is still there at 4.35 s and popped by 4.65 s.
    seconds(2.35);
    EXPECT_EQ(depth(), parasolDepth) << "popped only behind the black screen";
    seconds(0.3);
    EXPECT_EQ(depth(), parasolDepth - 1);
    ASSERT_NE(top<BeachChair28>(), nullptr);
    EXPECT_TRUE(shownIn("BeachChair28", "open"));
    EXPECT_TRUE(shownIn("BeachChair28", "flower"));
    EXPECT_FALSE(shownIn("BeachChair28", "touch")) << "the parasol is out of reach";
    seconds(2.0);
    ASSERT_TRUE(tapIn("BeachChair28", "flower", 0.6));
    EXPECT_TRUE(got(ItemIds::BEACH_CHAIR_FLOWER));
    closeItemView();
    back();
    EXPECT_TRUE(shownIn("Door28", "open"));
    // Goes in again through the door, so the flower's absence is checked on a newly pushed chair
    // and not on the one it was taken from.
    ASSERT_TRUE(tapIn("Door28", "touch"));
    EXPECT_FALSE(shownIn("BeachChair28", "flower")) << "found once";
}

// The fish has two uses, the parasol and the turtle, in either order. Whichever comes second must
// remove it from the bar; removing it at the first would leave the other one unsolvable.
TEST_F(BackViewTest, TheBigPorcupinefishLeavesTheBarWithItsSecondUseOnly) {
    struct Case {
        const char* name;
        bool turtleFirst;
    };
    for (const Case& c : {Case{"parasol first", false}, Case{"turtle first", true}}) {
        SCOPED_TRACE(c.name);
        restart();
        playtest::Progress progress;
        // Stands in for a turtle already dealt with, which makes the parasol the second use.
        if (c.turtleFirst) progress.completed.push_back(ConditionIds::TURTLE_BALLOON_BURST);
        openHotel<Parasol28>(progress, {ItemIds::PORCUPINEFISH_BIG});
        select(ItemIds::PORCUPINEFISH_BIG);
        ASSERT_TRUE(tapIn("Parasol28", "touch", 0.1));
        EXPECT_TRUE(complete(ConditionIds::PARASOL_FLOAT_BURST));
        // Expects false for parasol first and true for turtle first, so the flag of the case
        // doubles as the answer.
        EXPECT_EQ(used(ItemIds::PORCUPINEFISH_BIG), c.turtleFirst);
        // Lets the sequence run out, pop included, before the next case restarts the game.
        seconds(6.0);
    }
}

TEST_F(BackViewTest, TouchesDuringTheParasolsSequenceAreSwallowedAndItLeavesOnce) {
    openHotel<BeachChair28>({}, {ItemIds::PORCUPINEFISH_BIG});
    ASSERT_TRUE(tapIn("BeachChair28", "touch"));
    // The parasol is already on top here, so the chair lies one below the current depth.
    const size_t chairDepth = depth() - 1;
    select(ItemIds::PORCUPINEFISH_BIG);
    ASSERT_TRUE(tapIn("Parasol28", "touch", 1.0));
    const engine::Vec2 backPoint = engine::Driver::worldCentre(engine::Driver::find("GameScene/footer/back"));
    // Sent straight to the driver with the results ignored, because these taps are meant to be
    // swallowed. One second has passed already and three rounds add three more, so the last check
    // comes at about 4 s, just before the sequence pops the parasol.
    for (int k = 0; k < 3; ++k) {
        engine::Driver().tap(engine::Driver::worldCentre(nodeIn("Parasol28", "touch")));
        engine::Driver().tap(backPoint);
        seconds(1.0);
    }
    EXPECT_EQ(depth(), chairDepth + 1) << "neither the back button nor the parasol took a tap";
    seconds(1.8);
    EXPECT_EQ(depth(), chairDepth);
    EXPECT_EQ(played(SM::CRACKER), 1);
    // A second pop, queued by one of the extra taps, would show here as a depth below the chair's.
    seconds(3.0);
    EXPECT_EQ(depth(), chairDepth) << "popped once";
    EXPECT_NE(top<BeachChair28>(), nullptr);
}

TEST_F(BackViewTest, TheWashbasinsDrawersSlideAndOnlyTheLeftHoldsTheToothbrush) {
    openHotel<Washbasin28>();
    ASSERT_TRUE(tapIn("Washbasin28", "center"));
    ASSERT_NE(top<WashbasinStar28>(), nullptr);
    EXPECT_TRUE(shownIn("WashbasinStar28", "stars")) << "the right TV board drawer's clue";
    back();
    ASSERT_TRUE(tapIn("Washbasin28", "right"));
    ASSERT_NE(top<WashbasinRight28>(), nullptr);
    ASSERT_TRUE(tapIn("WashbasinRight28", "touch", 0.3));
    EXPECT_FLOAT_EQ(drawerScale("WashbasinRight28"), WashbasinRight28::OPEN_SCALE);
    ASSERT_TRUE(tapIn("WashbasinRight28", "touch", 0.3));
    EXPECT_FLOAT_EQ(drawerScale("WashbasinRight28"), DrawerCloseUp::CLOSED_SCALE);
    back();
    ASSERT_TRUE(tapIn("Washbasin28", "left"));
    ASSERT_NE(top<WashbasinLeft28>(), nullptr);
    // Takeable means both visible and open to touch, so a shut drawer may hide its item or merely
    // disable it.
    EXPECT_FALSE(takeable("WashbasinLeft28", "open/item")) << "shut";
    ASSERT_TRUE(tapIn("WashbasinLeft28", "touch", 0.3));
    EXPECT_FLOAT_EQ(drawerScale("WashbasinLeft28"), WashbasinLeft28::OPEN_SCALE);
    // One opening from the right drawer and one from the left; pushing the right one back in must
    // not add to this count.
    EXPECT_EQ(played(SM::DRAWER_OPEN), 2);
    ASSERT_TRUE(tapIn("WashbasinLeft28", "open/item", 0.5));
    EXPECT_TRUE(got(ItemIds::TOOTHBRUSH));
}

}  // namespace
}  // namespace eveninghotelfb
