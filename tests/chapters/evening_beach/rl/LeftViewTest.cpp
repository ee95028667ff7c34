// The evening beach's left view (view 31) played through the driver from set progress: the knife
// on the net, the bond and the broken brush on the elephant's nose, the paints on the palette, the
// new brush, the paper under the artist's foot, the drone hovering, the shell and its fork tip.

#include "RlFixture.h"
#include "chapters/evening_beach/Art31.h"
#include "chapters/evening_beach/ArtistFoot31.h"
#include "chapters/evening_beach/Drone31.h"
#include "chapters/evening_beach/Elephant31.h"
#include "chapters/evening_beach/ElephantNose31.h"
#include "chapters/evening_beach/FlagWoman31.h"
#include "chapters/evening_beach/Pallet31.h"
#include "chapters/evening_beach/ShallFloor31.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace beachrl {
namespace {

using LeftViewTest = RlTest;
using SM = SoundManager::fileName;

// Both cases make the same cut from the same start; they differ only in whether the hammock is
// already cut. The net's condition must come out the same in both, and only the knife's used flag
// may differ, so a change to when the knife is used up shows here without disturbing the rest.
TEST_F(LeftViewTest, TheKnifeCutsTheNetAndStaysForTheHammockUnlessThatIsCutAlready) {
    struct Case {
        const char* name;
        std::vector<int> completed;
        bool knifeUsed;
    };
    const Case cases[] = {{"hammock still uncut", {}, false},
                          {"hammock cut before", {ConditionIds::EVENING_HAMMOCK_CUT}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from fresh progress. Without this the first case's recorded cut would
        // carry over and the second would open Elephant31 with its net already gone.
        restart();
        openEvening<Elephant31>({{}, c.completed}, {ItemIds::EVENING_KNIFE});
        EXPECT_TRUE(shownIn("Elephant31", "net"));
        EXPECT_FALSE(shownIn("Elephant31", "foot")) << "behind the net";
        ASSERT_TRUE(tapIn("Elephant31", "touch"));
        EXPECT_FALSE(complete(ConditionIds::ELEPHANT_NET_CUT)) << "no item: nothing";
        // Read just before the drop and compared as a difference later, so plays from the earlier
        // case or from the tap without an item do not count.
        const int cuts = played(SM::KNIFE);
        dragOnto(ItemIds::EVENING_KNIFE, "Elephant31", "touch");
        EXPECT_TRUE(complete(ConditionIds::ELEPHANT_NET_CUT));
        EXPECT_EQ(used(ItemIds::EVENING_KNIFE), c.knifeUsed);
        EXPECT_GE(played(SM::GREATE), 1);
        // The net is checked on both sides of its 1.5 s: 1.3 s after the drop it must still be
        // there, and 1.3 + 0.3 = 1.6 s after it must be gone. The next wait brings the sum to 3.1
        // s, just past the end of the flash.
        seconds(1.3);
        EXPECT_TRUE(shownIn("Elephant31", "net"));
        seconds(0.3);
        EXPECT_FALSE(shownIn("Elephant31", "net")) << "gone at 1.5 s";
        EXPECT_EQ(played(SM::KNIFE), cuts + 1);
        EXPECT_TRUE(shownIn("Elephant31", "touch"));
        seconds(1.5);
        EXPECT_FALSE(shownIn("Elephant31", "touch")) << "hidden as the flash ends at 3 s";
        back();
        // The first Elephant31 hid its net while playing the step. A newly built one has to reach
        // the same picture from the recorded condition alone, and only there does the foot show.
        pushOver<Elephant31>();
        EXPECT_FALSE(shownIn("Elephant31", "net"));
        EXPECT_TRUE(shownIn("Elephant31", "foot"));
        ASSERT_TRUE(tapIn("Elephant31", "foot"));
        EXPECT_TRUE(onTop("ArtistFoot31"));
        back();
        // FlagWoman31 and Drone31 have a net node of their own, so each must read the same
        // condition when it is built. Both are pushed over the Elephant31 that is still open.
        pushOver<FlagWoman31>();
        EXPECT_FALSE(shownIn("FlagWoman31", "net"));
        back();
        pushOver<Drone31>();
        EXPECT_FALSE(shownIn("Drone31", "net"));
    }
}

// TRUNK_GLUED is not set here, and that alone selects the falling version of the step. The brush
// must stay unused, otherwise the player would have nothing to put on the nose once the bond is
// there.
TEST_F(LeftViewTest, TheBrokenBrushFallsOffWithoutTheBondAndStaysHeld) {
    openEvening<ElephantNose31>({}, {ItemIds::BRUSH_BROKEN});
    // The pointer can be kept for the whole test because the close-up is never left or rebuilt in
    // it.
    engine::Node* parts = nodeIn("ElephantNose31", "parts");
    dragOnto(ItemIds::BRUSH_BROKEN, "ElephantNose31", "touch");
    EXPECT_FALSE(used(ItemIds::BRUSH_BROKEN));
    seconds(0.5);
    EXPECT_EQ(opacityIn("ElephantNose31", "parts"), 255) << "faded in within 0.5 s";
    seconds(0.9);  // 1.4 s: falling and turning
    // Taken in mid-fall, where the exact values depend on the frame, so only the direction is
    // checked: below the start height and turned to the negative side.
    EXPECT_LT(parts->getPositionY(), ElephantNose31::PARTS_Y);
    EXPECT_LT(parts->getRotation(), 0.0f);
    seconds(0.7);  // 2.1 s
    // The piece is invisible by the time its height and rotation are back at their start values,
    // so a further try begins from the same pose as the first.
    EXPECT_EQ(opacityIn("ElephantNose31", "parts"), 0);
    EXPECT_FLOAT_EQ(parts->getPositionY(), ElephantNose31::PARTS_Y) << "reset";
    EXPECT_FLOAT_EQ(parts->getRotation(), 0.0f);
    EXPECT_FALSE(used(ItemIds::BRUSH_BROKEN)) << "still in the bar";
}

// The bond is used up here only when the mop is glued and both the fork and the rod have been got.
// The third case takes just the fork away from the second, and the bond must then be kept; a rule
// that looked only at the mop or the rod would pass the first two cases and fail this one.
TEST_F(LeftViewTest, TheBondReadiesTheNoseOnceAndIsUsedUpOnlyAfterItsOtherUses) {
    struct Case {
        const char* name;
        std::vector<int> completed;
        std::vector<int> got;
        bool bondUsed;
    };
    const Case cases[] = {
        {"other uses pending", {}, {ItemIds::EVENING_BOND}, false},
        {"mop, rod and fork done", {ConditionIds::MOP_GLUED},
         {ItemIds::EVENING_BOND, ItemIds::EVENING_FORK, ItemIds::EVENING_FISHING_ROD}, true},
        {"fork still missing", {ConditionIds::MOP_GLUED}, {ItemIds::EVENING_BOND, ItemIds::EVENING_FISHING_ROD}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        openEvening<ElephantNose31>({{}, c.completed}, c.got);
        dragOnto(ItemIds::EVENING_BOND, "ElephantNose31", "touch");
        // The condition and the used flag are both read right after the drop, before the bond has
        // faded in, so leaving early cannot lose the step.
        EXPECT_TRUE(complete(ConditionIds::TRUNK_GLUED));
        EXPECT_EQ(used(ItemIds::EVENING_BOND), c.bondUsed);
        seconds(1.1);
        EXPECT_EQ(opacityIn("ElephantNose31", "bond"), 255);
        // Only a bond that was kept can be selected again. The second tap then runs with it in
        // hand, and the used flag must still be false.
        if (!c.bondUsed) {
            select(ItemIds::EVENING_BOND);
            ASSERT_TRUE(tapIn("ElephantNose31", "touch"));
            EXPECT_FALSE(used(ItemIds::EVENING_BOND)) << "refused once bonded";
        }
    }
}

// The hub gives the new brush only once the bond, the paints and the broken brush have all been
// dealt with. The test starts with the bond done and adds the other two one at a time, going back
// to the hub after each, since the giving happens when the hub redraws.
TEST_F(LeftViewTest, PaintsThenTheBrushOnTheBondBlackOutAndTheHubGivesTheNewBrush) {
    startEvening({{}, {ConditionIds::TRUNK_GLUED}}, {ItemIds::PAINTS, ItemIds::BRUSH_BROKEN});
    pushOver<Elephant31>();
    ASSERT_TRUE(tapIn("Elephant31", "artist"));
    ASSERT_TRUE(onTop("Pallet31"));
    dragOnto(ItemIds::PAINTS, "Pallet31", "touch");
    EXPECT_TRUE(used(ItemIds::PAINTS));
    seconds(1.0);
    EXPECT_EQ(opacityIn("Pallet31", "red"), 255);
    back();
    EXPECT_FALSE(got(ItemIds::EVENING_BRUSH)) << "the broken brush still to come";
    ASSERT_TRUE(tapIn("Elephant31", "elephant"));
    ASSERT_TRUE(onTop("ElephantNose31"));
    EXPECT_EQ(opacityIn("ElephantNose31", "bond"), 255);
    const int witches = played(SM::WITCH_ACTION);
    dragOnto(ItemIds::BRUSH_BROKEN, "ElephantNose31", "touch");
    EXPECT_TRUE(used(ItemIds::BRUSH_BROKEN));
    // The waits from here add up from the drop: 2.5, 3.9, 4.1, 6.5 and 7.2 s. They fall just
    // before or after the step's own times (black-out from 2 s, sound at 4 s, input back at 7 s),
    // so changing one of them means working out all the later ones again.
    seconds(2.5);
    EXPECT_EQ(opacityIn("ElephantNose31", "parts"), 255) << "the piece stays";
    EXPECT_GT(game()->white->getOpacity(), 0) << "the black-out, from 2 s";
    seconds(1.4);  // 3.9 s: black since 3 s
    EXPECT_EQ(played(SM::WITCH_ACTION), witches);
    seconds(0.2);
    EXPECT_EQ(played(SM::WITCH_ACTION), witches + 1) << "at 4 s, on the black screen";
    EXPECT_TRUE(onTop("ElephantNose31")) << "it does not leave";
    seconds(2.4);  // 6.5 s
    EXPECT_FALSE(buttonsShown()) << "blocked 7 s";
    EXPECT_GT(game()->white->getOpacity(), 0);
    seconds(0.7);
    EXPECT_EQ(game()->white->getOpacity(), 0);
    back();
    EXPECT_TRUE(got(ItemIds::EVENING_BRUSH)) << "given on the way back to the hub";
    // A newly got item opens its item view over the hub, which has to be closed before the hub's
    // nodes are tapped.
    closeItemView();
    EXPECT_TRUE(shownIn("Elephant31", "art"));
    EXPECT_TRUE(shownIn("Elephant31", "broken"));
    EXPECT_FALSE(shownIn("Elephant31", "obj"));
    EXPECT_FALSE(shownIn("Elephant31", "brush")) << "taken";
    ASSERT_TRUE(tapIn("Elephant31", "art"));
    // This is Art31's own brush node. The hub's node of the same name is hidden once the item is
    // got, while this one shows from then on.
    EXPECT_TRUE(shownIn("Art31", "brush"));
}

// With a full bar the new brush is not lost: the warning, nothing given, and the next redraw
// (or the next tap on the nose) gives it once there is room.
TEST_F(LeftViewTest, WithAFullBarTheNewBrushWaitsAndComesAtTheNextRedraw) {
    // The first list holds the used items and the last the items got, so all three steps are
    // already done and the brush is due the first time the hub is drawn.
    startEvening({{ItemIds::PAINTS, ItemIds::BRUSH_BROKEN}, {ConditionIds::TRUNK_GLUED}},
                 {ItemIds::PAINTS, ItemIds::BRUSH_BROKEN});
    // The bar has to be full before Elephant31 is pushed, because the hub tries to give the brush
    // as it opens. The filler ids are kept so that one can be taken out again later.
    const std::vector<int> filler = fillBar();
    seconds(0.5);
    closeItemView();
    pushOver<Elephant31>();
    EXPECT_TRUE(dialogShown());
    EXPECT_FALSE(got(ItemIds::EVENING_BRUSH));
    ASSERT_TRUE(tapPath("GameScene/FrameLayer/frame/Yes"));
    seconds(0.5);
    ASSERT_TRUE(tapIn("Elephant31", "elephant"));
    ASSERT_TRUE(onTop("ElephantNose31"));
    // A tap on the nose tries the giving again without going through the hub. It must end in the
    // same warning and leave the brush ungiven, not mark it as got.
    ASSERT_TRUE(tapIn("ElephantNose31", "touch"));
    EXPECT_TRUE(dialogShown()) << "the nose's tap warns too";
    EXPECT_FALSE(got(ItemIds::EVENING_BRUSH));
    ASSERT_TRUE(tapPath("GameScene/FrameLayer/frame/Yes"));
    seconds(0.5);
    EXPECT_TRUE(shownIn("ElephantNose31", "broken")) << "still offered";
    // One free place is enough. Going back then redraws the hub, which repeats the attempt that
    // failed when it opened.
    ItemManager::getInstance()->removeItem(filler.front());
    back();
    EXPECT_TRUE(got(ItemIds::EVENING_BRUSH)) << "the hub's redraw gives it";
}

// The limit is tested from both sides: a pull of exactly 100 points must not take the paper, and
// one of 101 must.
TEST_F(LeftViewTest, ThePaperFollowsAPullAndComesFreeJustPastAHundredPoints) {
    openEvening<ArtistFoot31>({{}, {ConditionIds::ELEPHANT_NET_CUT}});
    engine::Node* paper = nodeIn("ArtistFoot31", "paper");
    ASSERT_FLOAT_EQ(paper->getPositionY(), ArtistFoot31::PAPER_Y);
    // Held at 100 points: followed, not taken; released: back.
    engine::Node* spot = nodeIn("ArtistFoot31", "touch");
    // Taken once, before anything moves, so every later finger position is an offset from the same
    // start point.
    const engine::Vec2 from = engine::Driver::worldCentre(spot);
    engine::Driver driver;
    ASSERT_TRUE(driver.touchDown(from));
    ASSERT_TRUE(driver.touchMove(engine::Vec2(from.x, from.y - 50.0f)));
    ASSERT_TRUE(driver.touchMove(engine::Vec2(from.x, from.y - 100.0f)));
    // The paper follows the finger point for point: 50 and then 100 down leaves it at PAPER_Y -
    // 100. Nothing is given at this height, as the limit itself does not count as past it.
    EXPECT_FLOAT_EQ(paper->getPositionY(), ArtistFoot31::PAPER_Y - 100.0f);
    // 30 points above the start is not a pull, so the paper neither rises above its place nor
    // snaps back while the finger is down. It returns only on release.
    ASSERT_TRUE(driver.touchMove(engine::Vec2(from.x, from.y + 30.0f)));
    EXPECT_FLOAT_EQ(paper->getPositionY(), ArtistFoot31::PAPER_Y - 100.0f) << "upwards past the start: left where it is";
    ASSERT_TRUE(driver.touchUp(engine::Vec2(from.x, from.y + 30.0f)));
    seconds(0.1);
    EXPECT_FLOAT_EQ(paper->getPositionY(), ArtistFoot31::PAPER_Y);
    EXPECT_FALSE(got(ItemIds::EVENING_EMPTY_PAPER));
    ASSERT_TRUE(dragDown("ArtistFoot31", "touch", 101.0f, 5));
    seconds(0.5);
    EXPECT_TRUE(got(ItemIds::EVENING_EMPTY_PAPER));
    closeItemView();
    EXPECT_FALSE(shownIn("ArtistFoot31", "touch"));
    back();
    // A new close-up has no memory of the pull and must hide the paper because the item has been
    // got.
    pushOver<ArtistFoot31>();
    EXPECT_FALSE(shownIn("ArtistFoot31", "paper")) << "gone for good";
}

TEST_F(LeftViewTest, APullWithAFullBarWarnsAndPutsThePaperBack) {
    openEvening<ArtistFoot31>({{}, {ConditionIds::ELEPHANT_NET_CUT}});
    fillBar();
    seconds(0.5);
    closeItemView();
    // 150 points is well past the limit of 100, so the full bar is the only thing that can keep
    // the paper from being taken.
    ASSERT_TRUE(dragDown("ArtistFoot31", "touch", 150.0f, 6));
    seconds(0.3);
    EXPECT_TRUE(dialogShown());
    EXPECT_FALSE(got(ItemIds::EVENING_EMPTY_PAPER));
    EXPECT_FLOAT_EQ(nodeIn("ArtistFoot31", "paper")->getPositionY(), ArtistFoot31::PAPER_Y);
    // The position alone would also be right for a paper that had faded out, so its opacity is
    // checked too.
    EXPECT_EQ(opacityIn("ArtistFoot31", "paper"), 255) << "there for a later pull";
}

TEST_F(LeftViewTest, TheDroneHoversWithItsRotorsUntilCalledAndRestsOnceLanded) {
    openEvening<Drone31>();
    EXPECT_FLOAT_EQ(nodeIn("Drone31", "drone1")->getScale(), Drone31::HOVER_SCALE);
    EXPECT_TRUE(shownIn("Drone31", "drone"));
    engine::Node* rotor = nodeIn("Drone31", "drone1")->getChildByName("1");
    // Which state the rotor is in depends on how long the opening took, so the test compares it
    // with itself instead of expecting shown or hidden.
    const bool before = rotor->isVisible();
    // One flip interval exactly. A wait of 0.2 s would hold two flips and bring the rotor back to
    // where it was.
    seconds(0.1);
    EXPECT_NE(rotor->isVisible(), before) << "flipped every 0.1 s";
    // Longer than the roughly 10 s a called drone needs from its appearance to the ground, so a
    // landing started by mistake would show up here.
    seconds(12.0);
    EXPECT_TRUE(onTop("Drone31")) << "nothing else happens";
    EXPECT_FALSE(complete(ConditionIds::DRONE_LANDED));
    back();
    // The conditions are set directly, so no landing plays: the next Drone31 must be built already
    // at rest, at full scale and with its "drone" node hidden.
    ProgressManager::getInstance()->complateCondition(ConditionIds::DRONE_CALLED);
    ProgressManager::getInstance()->complateCondition(ConditionIds::DRONE_LANDED);
    pushOver<Drone31>();
    EXPECT_FALSE(shownIn("Drone31", "drone"));
    EXPECT_FLOAT_EQ(nodeIn("Drone31", "drone1")->getScale(), 1.0f);
    // Looked up again because the earlier pointer belongs to the close-up that was just closed.
    rotor = nodeIn("Drone31", "drone1")->getChildByName("1");
    const bool still = rotor->isVisible();
    // 0.3 s would hold three flips, an odd number, so a timer still running would leave the rotor
    // in the other state.
    seconds(0.3);
    EXPECT_EQ(rotor->isVisible(), still) << "no timers";
    seconds(3.0);
    EXPECT_TRUE(onTop("Drone31"));
}

TEST_F(LeftViewTest, TheScrewdriverOpensTheShellOntoTheForkTipWhichStaysUntilTaken) {
    openEvening<ShallFloor31>({}, {ItemIds::FLAT_SCREWDRIVER});
    EXPECT_EQ(opacityIn("ShallFloor31", "shell"), 255) << "on the sand from the start";
    EXPECT_FALSE(takeable("ShallFloor31", "item"));
    dragOnto(ItemIds::FLAT_SCREWDRIVER, "ShallFloor31", "touch");
    EXPECT_TRUE(used(ItemIds::FLAT_SCREWDRIVER));
    seconds(1.1);
    // The item takes touches while it is still fading in, so the two opacity checks below look for
    // a value between the ends, not for 255. The cast is needed because isTouchEnabled belongs to
    // Widget, not Node.
    EXPECT_TRUE(dynamic_cast<engine::ui::Widget*>(nodeIn("ShallFloor31", "item"))->isTouchEnabled()) << "from 1 s";
    const int half = opacityIn("ShallFloor31", "item");
    EXPECT_GT(half, 0);
    EXPECT_LT(half, 255);
    seconds(2.0);
    back();
    // Left without taking the tip. The new close-up must come up already open and with the tip
    // offered, from the screwdriver's used flag alone.
    pushOver<ShallFloor31>();
    EXPECT_EQ(opacityIn("ShallFloor31", "open"), 255);
    ASSERT_TRUE(takeable("ShallFloor31", "item"));
    ASSERT_TRUE(tapIn("ShallFloor31", "item", 0.5));
    EXPECT_TRUE(got(ItemIds::FORK_TIP));
    closeItemView();
    back();
    pushOver<ShallFloor31>();
    // The open shell and its tip are tracked apart: the shell stays open because the screwdriver
    // was used, and the tip goes because it was got.
    EXPECT_FALSE(takeable("ShallFloor31", "item"));
    EXPECT_EQ(opacityIn("ShallFloor31", "open"), 255);
}

}  // namespace
}  // namespace beachrl
