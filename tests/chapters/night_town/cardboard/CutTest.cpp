// The box cut open through the player's own input: the cutter selected in the bar (or dragged
// from it), one stroke from piece to piece along the track, the needle picked up, the close-up left.

#include "CardboardFixture.h"


#include "data/ItemIds.h"
#include "data/MemoManager.h"
#include "engine/physics/PhysicsBody.h"

namespace cardboardtest {
namespace {

using CutTest = CardboardTest;

// The names of the piece where a stroke starts and of the one where it ends; the test runs both
// orders, so neither piece is tied to being the first.
struct Direction {
    const char* from;
    const char* to;
};

// Each pass needs a closed box and an unused cutter, so it opens its own close-up and ends with a
// restart. The same checks then hold for both directions, down to the single cutter sound.
TEST_F(CutTest, AStrokeFromPieceToPieceAlongTheTrackCutsTheBoxEitherWay) {
    for (const Direction& way : {Direction{"obj1", "obj2"}, Direction{"obj2", "obj1"}}) {
        SCOPED_TRACE(way.from);
        open();
        ASSERT_TRUE(game->isUpdateScheduled());
        EXPECT_FALSE(game->getOpenPicture()->isVisible());
        EXPECT_FALSE(game->getNeedle()->isVisible());
        select(ItemIds::CUTTER);
        // The mark is set after the selection, so the two expected lines can come from the stroke
        // alone.
        const size_t mark = engine::Driver::logMark();
        stroke(cutStroke(way.from, way.to));

        EXPECT_EQ(pieceLines(mark), (std::vector<std::string>{std::string("First ") + way.from,
                                                              std::string("Second ") + way.to}));
        EXPECT_TRUE(cutterUsed());
        EXPECT_EQ(slotOf(ItemIds::CUTTER), nullptr) << "the cutter is gone from the bar";
        EXPECT_EQ(ItemManager::getInstance()->getCurrentItemType(), 0);
        EXPECT_EQ(played(SoundManager::fileName::CUTTER), 1);
        EXPECT_TRUE(game->getOpenPicture()->isVisible());
        EXPECT_TRUE(game->getNeedle()->isVisible());
        EXPECT_FALSE(game->getBlade()->isVisible());
        // An open box has no more frames to follow: the update that ran before the cut is off, and
        // with a zero category the blade takes part in no further contacts.
        EXPECT_FALSE(game->isUpdateScheduled());
        EXPECT_EQ(game->getBlade()->getPhysicsBody()->getCategoryBitmask(), 0) << "the blade reports nothing more";
        EXPECT_FALSE(ProgressManager::isGot(ItemIds::NEEDLE));

        // A further stroke after the cut changes nothing.
        const size_t after = engine::Driver::logMark();
        // It starts where the first stroke ended and runs back over both pieces, so a box that
        // still listened would log two more lines and play the sound a second time.
        stroke(cutStroke(way.to, way.from));
        EXPECT_TRUE(pieceLines(after).empty());
        EXPECT_EQ(played(SoundManager::fileName::CUTTER), 1);

        restartProgram();
    }
}

// This one uses fixed points and the driver's own drag instead of stroke(), so no frames are
// recorded and each move is longer: 380 points in 20 moves is 19 a move, against at most 12 in
// stroke(). The cut must not depend on the small steps.
TEST_F(CutTest, OneDriverDragAcrossTheTapeCutsAsAScriptPlaysIt) {
    open();
    // With the edge 20 to the right and 140 above the finger, the finger's path from (110, 500) to
    // (490, 500) takes the edge from (130, 640) to (510, 640), 40 points past each end of the
    // tape.
    select(ItemIds::CUTTER);
    // The tape's ends are at (170, 640) and (470, 640); the finger runs 140 below the edge.
    ASSERT_TRUE(driver.drag(engine::Vec2(110, 500), engine::Vec2(490, 500), 20));
    driver.step();
    EXPECT_TRUE(cutterUsed());
    EXPECT_TRUE(engine::Driver::find("GameScene/layer/Cardboard2/front/item")->isVisible());
}

TEST_F(CutTest, TheNeedleIsPickedUpAndTheBackButtonLeavesTheOpenBox) {
    open();
    select(ItemIds::CUTTER);
    stroke(cutStroke("obj1", "obj2"));
    ASSERT_TRUE(cutterUsed());

    // The needle can be tapped only now, as it is hidden until the cut.
    ASSERT_TRUE(driver.tap("GameScene/layer/Cardboard2/front/item"));
    seconds(1.0);
    EXPECT_TRUE(got(ItemIds::NEEDLE));
    EXPECT_EQ(game->getNeedle()->getOpacity(), 0) << "the pick-up faded out";
    ItemViewLayer* view = bar()->getOpenItemViewLayer();
    ASSERT_NE(view, nullptr) << "the needle is shown in the item close-up";
    // The item close-up has to be closed and gone before the back button is tapped, or the tap
    // would not be a test of leaving the box.
    ASSERT_TRUE(driver.tap(engine::Driver::worldCentre(view->closeButton)));
    seconds(1.0);
    ASSERT_EQ(bar()->getOpenItemViewLayer(), nullptr);

    ASSERT_TRUE(play->backButton->isVisible());
    ASSERT_TRUE(driver.tap(engine::Driver::worldCentre(play->backButton)));
    seconds(1.0);
    EXPECT_EQ(play->getObjectLayers().size(), 1u) << "the close-up is popped";
    EXPECT_TRUE(MemoManager::getInstance()->memoEnabled);
    EXPECT_NE(slotOf(ItemIds::NEEDLE), nullptr);
    EXPECT_TRUE(slotOf(ItemIds::NEEDLE)->isVisible()) << "the bar's slots are shown again";
}

TEST_F(CutTest, ACutMadeWhileDraggingTheCutterFromTheBarPutsTheBarBack) {
    open();
    // Nothing is selected at the start, so the selection found later can come only from the drag.
    ASSERT_EQ(ItemManager::getInstance()->getCurrentItemType(), 0);
    const Stroke cut = cutStroke("obj1", "obj2");
    engine::ui::Button* slot = slotOf(ItemIds::CUTTER);
    ASSERT_NE(slot, nullptr);
    // Places and sizes are noted before the finger goes down, since the drag itself changes the
    // slot's button.
    std::vector<engine::Vec2> homes;
    std::vector<float> scales;
    for (engine::ui::Button* button : bar()->itemBtns) {
        homes.push_back(button->getPosition());
        scales.push_back(button->getScale());
    }

    // The finger has to be set by hand here: down() does not store its point, and moveTo() starts
    // from the stored one.
    finger = engine::Driver::worldCentre(slot);
    down(finger);
    moveTo(cut.front());
    EXPECT_EQ(ItemManager::getInstance()->getCurrentItemType(), ItemIds::CUTTER) << "the drag selects the cutter";
    EXPECT_TRUE(game->getBlade()->isVisible());
    EXPECT_FALSE(slot->isVisible()) << "the blade stands in for the dragged icon";
    // Along the cut, frame by frame, until the box opens.
    const engine::Vec2 end = cut.back();
    while (!cutterUsed() && finger.x < end.x) moveTo(finger + engine::Vec2(STEP, 0));
    ASSERT_TRUE(cutterUsed());
    auto expectHome = [&] {
        for (size_t i = 0; i < homes.size(); ++i) {
            EXPECT_EQ(bar()->itemBtns[i]->getPosition(), homes[i]) << "slot " << i;
            EXPECT_EQ(bar()->itemBtns[i]->getScale(), scales[i]) << "slot " << i;
        }
    };
    // Checked at once, while the finger is still down, and again after the drop: the cut itself
    // must put the buttons back, and the late release must not move them again.
    expectHome();
    moveTo(end);
    up();
    seconds(1.0);
    EXPECT_EQ(slotOf(ItemIds::CUTTER), nullptr);
    EXPECT_EQ(play->getObjectLayers().back(), game) << "the drop is not taken by the box";
    EXPECT_NE(ItemManager::getInstance()->getCurrentItemType(), ItemIds::CUTTER);
    expectHome();
    EXPECT_TRUE(slotOf(ItemIds::MAGIC_HAND)->isVisible());
}

TEST_F(CutTest, TheCuttersSlotHidesExactlyWhileTheBladeStandsInForIt) {
    open();
    select(ItemIds::CUTTER);
    engine::ui::Button* slot = slotOf(ItemIds::CUTTER);
    EXPECT_TRUE(slot->isVisible());
    // The edge starts 200 points above the middle of the track, away from both pieces, so the
    // blade can be shown and hidden here without any cut.
    const engine::Vec2 start = fingerFor(centreOf("street1") + engine::Vec2(0, 200));
    finger = start;
    down(start);
    EXPECT_TRUE(slot->isVisible()) << "a finger going down shows no blade yet";
    moveTo(start + engine::Vec2(30, 0));
    EXPECT_TRUE(game->getBlade()->isVisible());
    EXPECT_FALSE(slot->isVisible());
    // The flag is set directly, without opening a pad; one frame is enough for the slot to follow
    // it, and the blade's stroke goes on when it is cleared.
    MemoManager::getInstance()->memoOpen = true;
    driver.step();
    EXPECT_TRUE(slot->isVisible()) << "shown while the memo pad is open";
    MemoManager::getInstance()->memoOpen = false;
    driver.step();
    EXPECT_FALSE(slot->isVisible());
    up();
    EXPECT_FALSE(game->getBlade()->isVisible());
    EXPECT_TRUE(slot->isVisible());
    EXPECT_FALSE(cutterUsed());
}

}  // namespace
}  // namespace cardboardtest
