// The strokes that do not cut: lifted in between, off the track, one piece twice, without the
// cutter, outside the finger band, off the screen; the close-up left and opened again; and the
// same input giving the same frames twice.

#include <functional>

#include "CardboardFixture.h"

#include "data/Hint.h"
#include "data/ItemIds.h"
#include "engine/base/RefPtr.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/ui/Text.h"
#include "framework/SceneManager.h"
#include "ui/HintViewLayer.h"
#include "ui/MenuLayer.h"

namespace cardboardtest {
namespace {

using RulesTest = CardboardTest;

// One row of the table: strokes that must not cut, with the First and Second lines they log, in
// order. The strokes are a function of the test because their points are read from the pieces of
// the open close-up, which does not exist yet when the table is built.
struct Miss {
    const char* name;
    // Plays the strokes on the open close-up with the cutter selected.
    std::function<void(RulesTest&)> play;
    std::vector<std::string> lines;
};

// The log lines tell apart the ways a stroke fails. A second "First" means that the piece recorded
// before was dropped, while a "Second" without a cut means that the pair was refused.
TEST_F(RulesTest, StrokesThatBreakTheRulesLeaveTheBoxClosed) {
    const std::vector<Miss> misses = {
        {"lifted between the pieces",
         [](RulesTest& t) {
             const Stroke cut = t.cutStroke("obj1", "obj2");
             const engine::Vec2 middle = t.fingerFor(t.centreOf("street1"));
             // The finger is lifted at the middle of the track, which forgets obj1. The second
             // stroke goes on from the same point, but obj2 is then a first piece again.
             t.stroke({cut.front(), middle});
             t.stroke({middle, cut.back()});
         },
         {"First obj1", "First obj2"}},
        {"off the track between the pieces",
         [](RulesTest& t) {
             const Stroke cut = t.cutStroke("obj1", "obj2");
             const engine::Vec2 middle = t.fingerFor(t.centreOf("street1"));
             // The edge rises 80 points off the track and comes back 40 points further on, with
             // the finger down all the time. Leaving the track drops obj1, so obj2 is logged as
             // the first.
             t.stroke({cut.front(), middle, middle + engine::Vec2(0, 80), middle + engine::Vec2(40, 0), cut.back()});
         },
         {"First obj1", "First obj2"}},
        {"the same piece twice",
         [](RulesTest& t) {
             const Stroke cut = t.cutStroke("obj1", "obj2");
             const engine::Vec2 middle = t.fingerFor(t.centreOf("street1"));
             // The stroke turns back at the middle and meets obj1 again. It is logged as the
             // second piece, yet the box stays closed because a cut needs two different pieces.
             t.stroke({cut.front(), middle, cut.front()});
         },
         {"First obj1", "Second obj1"}},
        {"off the screen between the pieces",
         [](RulesTest& t) {
             const Stroke cut = t.cutStroke("obj1", "obj2");
             const engine::Vec2 middle = t.fingerFor(t.centreOf("street1"));
             // Going up to y 1500 and back to the same point breaks the stroke as a lift does,
             // though the finger never leaves the driver's touch.
             t.stroke({cut.front(), middle, engine::Vec2(middle.x, 1500), middle, cut.back()});
         },
         {"First obj1", "First obj2"}},
        {"out over the screen's edge and released there",
         [](RulesTest& t) {
             const Stroke cut = t.cutStroke("obj1", "obj2");
             const engine::Vec2 middle = t.fingerFor(t.centreOf("street1"));
             // No other piece is met on the way out, so obj1 stays the only line; the release out
             // there must still clear it and hide the blade.
             t.stroke({cut.front(), middle, engine::Vec2(700, middle.y + 300)});
         },
         {"First obj1"}},
    };
    for (const Miss& miss : misses) {
        SCOPED_TRACE(miss.name);
        open();
        select(ItemIds::CUTTER);
        const size_t mark = engine::Driver::logMark();
        miss.play(*this);
        EXPECT_EQ(pieceLines(mark), miss.lines);
        EXPECT_FALSE(cutterUsed());
        EXPECT_FALSE(game->getOpenPicture()->isVisible());
        EXPECT_FALSE(game->getBlade()->isVisible()) << "the lifted finger hides the blade";
        EXPECT_EQ(game->getFirstPiece(), nullptr);
        EXPECT_NE(slotOf(ItemIds::CUTTER), nullptr);

        // The box can still be cut afterwards.
        stroke(cutStroke("obj1", "obj2"));
        EXPECT_TRUE(cutterUsed());

        restartProgram();
    }
}

// The band's limits are themselves outside it: a finger exactly at BAND_BOTTOM or BAND_TOP shows
// no blade. The blade is checked in every frame, since after the lift it would be hidden in any
// case.
TEST_F(RulesTest, WithoutTheCutterOrOutsideTheBandTheBladeStaysHidden) {
    struct Case {
        const char* name;
        int selected;  // 0: nothing selected
        float fingerY;  // 0: along the cut
    };
    const std::vector<Case> cases = {
        {"nothing selected", 0, 0},
        {"the magic hand selected", ItemIds::MAGIC_HAND, 0},
        {"the cutter at the band's foot", ItemIds::CUTTER, Cardboard2::BAND_BOTTOM},
        {"the cutter below the band", ItemIds::CUTTER, 100},
        {"the cutter at the band's top", ItemIds::CUTTER, Cardboard2::BAND_TOP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        if (c.selected != 0) select(c.selected);
        frames.clear();
        const size_t mark = engine::Driver::logMark();
        Stroke cut = cutStroke("obj1", "obj2");
        if (c.fingerY != 0) {
            // Both ends get the same height, so the whole stroke runs level at the limit under
            // test and never enters the band.
            for (engine::Vec2& point : cut) point.y = c.fingerY;
        }
        stroke(cut);
        EXPECT_FALSE(bladeEverShown());
        EXPECT_TRUE(pieceLines(mark).empty());
        EXPECT_FALSE(cutterUsed());
        EXPECT_TRUE(slotOf(ItemIds::CUTTER)->isVisible());

        restartProgram();
    }
}

TEST_F(RulesTest, APieceTheHiddenBladeMetIsNotRecorded) {
    open();
    select(ItemIds::CUTTER);
    const size_t mark = engine::Driver::logMark();
    // Down on the first piece and held still: the blade meets it before any move shows it.
    finger = fingerFor(centreOf("obj1"));
    down(finger);
    // Three more frames with the finger still give the physics time to report the contact while
    // the blade is hidden.
    for (int i = 0; i < 3; ++i) record();
    EXPECT_FALSE(game->getBlade()->isVisible());
    // The blade appears while it already touches obj1, and that contact is not reported anew, so
    // the stroke counts as starting at obj2.
    moveTo(cutStroke("obj1", "obj2").back());
    EXPECT_EQ(pieceLines(mark), (std::vector<std::string>{"First obj2"})) << "the other piece becomes the first";
    EXPECT_FALSE(cutterUsed());
    // Back along the track the first piece is met again with the blade shown: that cuts.
    moveTo(fingerFor(centreOf("obj1")));
    EXPECT_TRUE(cutterUsed());
    up();
}

TEST_F(RulesTest, LeavingMidStrokeAndComingBackStartsAFreshBox) {
    open();
    select(ItemIds::CUTTER);
    const Stroke cut = cutStroke("obj1", "obj2");
    // Half a cut: over obj1 and up to the middle of the track.
    stroke({cut.front(), fingerFor(centreOf("street1"))});
    ASSERT_TRUE(driver.tap(engine::Driver::worldCentre(play->backButton)));
    seconds(1.0);
    ASSERT_EQ(play->getObjectLayers().size(), 1u);
    EXPECT_TRUE(slotOf(ItemIds::CUTTER)->isVisible());

    // A new close-up replaces the one that was left, and game now points to it.
    open();
    EXPECT_EQ(game->getFirstPiece(), nullptr);
    EXPECT_FALSE(game->isOffTrack());
    EXPECT_TRUE(game->isUpdateScheduled());
    select(ItemIds::CUTTER);
    const size_t mark = engine::Driver::logMark();
    // The other half alone: it meets only obj2. Had obj1 been carried over from the old close-up,
    // this would cut.
    stroke({fingerFor(centreOf("street1")), cut.back()});
    EXPECT_FALSE(cutterUsed()) << "half a stroke before leaving does not count";
    stroke(cut);
    EXPECT_TRUE(cutterUsed());
    // The half stroke gives the first line and the whole one the other two; the lift between them
    // is why obj1 is logged as a first piece.
    EXPECT_EQ(pieceLines(mark), (std::vector<std::string>{"First obj2", "First obj1", "Second obj2"}));
}

// The close-up is opened three times in one run of the program, with no restart, so what the later
// ones show must come from the state of the story and not from the layer.
TEST_F(RulesTest, ReopenedAfterTheCutTheBoxIsOpenAndTheNeedleOnlyUntilTaken) {
    open();
    select(ItemIds::CUTTER);
    stroke(cutStroke("obj2", "obj1"));
    ASSERT_TRUE(cutterUsed());
    ASSERT_TRUE(driver.tap(engine::Driver::worldCentre(play->backButton)));
    seconds(1.0);

    open();
    EXPECT_TRUE(game->getOpenPicture()->isVisible());
    EXPECT_TRUE(game->getNeedle()->isVisible());
    EXPECT_FALSE(game->isUpdateScheduled());
    EXPECT_EQ(game->getBlade()->getPhysicsBody(), nullptr) << "an open box makes no bodies";
    const size_t mark = engine::Driver::logMark();
    stroke(cutStroke("obj1", "obj2"));
    EXPECT_TRUE(pieceLines(mark).empty());

    ASSERT_TRUE(driver.tap(engine::Driver::worldCentre(game->getNeedle())));
    seconds(1.0);
    ASSERT_TRUE(got(ItemIds::NEEDLE));
    // The item close-up lies over the box after the pick-up and is closed first, so that the next
    // tap reaches the back button.
    ASSERT_TRUE(driver.tap(engine::Driver::worldCentre(bar()->getOpenItemViewLayer()->closeButton)));
    seconds(1.0);
    ASSERT_TRUE(driver.tap(engine::Driver::worldCentre(play->backButton)));
    seconds(1.0);

    open();
    EXPECT_TRUE(game->getOpenPicture()->isVisible());
    EXPECT_FALSE(game->getNeedle()->isVisible());
}

// Finds the first direct child of the main layer that is of the given type, or null when there is
// none; deeper nodes are not searched.
template <typename T>
T* overlay() {
    for (engine::Node* child : SceneManager::getInstance()->getMainLayer()->getChildren())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

TEST_F(RulesTest, TheMenusHintButtonOverTheBoxShowsTheStoryHint) {
    open();
    // The expected number comes from a view made for the current hint, so the test holds wherever
    // the story stands. That view is never added to the scene, and the reference keeps it alive
    // while the frames below run.
    engine::RefPtr<HintViewLayer> expected(HintViewLayer::create(ProgressManager::getInstance()->getHint()));
    ASSERT_NE(expected, nullptr);
    const std::string number = expected->root->getChildByName<engine::ui::Text*>("no")->getString();

    ASSERT_TRUE(driver.tap(engine::Driver::worldCentre(bar()->menu)));
    seconds(0.6);
    MenuLayer* menu = overlay<MenuLayer>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->hint->isEnabled());
    ASSERT_TRUE(driver.tap(engine::Driver::worldCentre(menu->hint)));
    seconds(0.6);
    HintViewLayer* shown = overlay<HintViewLayer>();
    ASSERT_NE(shown, nullptr) << "the hint view opens over the box";
    EXPECT_EQ(shown->root->getChildByName<engine::ui::Text*>("no")->getString(), number);
}

// Compares two runs from a fresh start, frame by frame and exactly, with no tolerance for the
// blade's position.
TEST_F(RulesTest, TheSameStrokesTwiceGiveTheSameFrames) {
    auto playOnce = [this] {
        open();
        select(ItemIds::CUTTER);
        frames.clear();
        const Stroke cut = cutStroke("obj1", "obj2");
        const engine::Vec2 middle = fingerFor(centreOf("street1"));
        // The first stroke leaves the track by 80 points after obj1, the second runs the whole
        // track backwards and can cut, and the third slants from 15 points above to 15 below, so
        // frames after the cut are compared too.
        stroke({cut.front(), middle, middle + engine::Vec2(0, 80), cut.back()});
        stroke({cut.back(), middle, cut.front()});
        stroke({cut.front() + engine::Vec2(0, 15), cut.back() + engine::Vec2(0, -15)});
        // Returned as a copy, because the restart empties the fixture's frames.
        return frames;
    };
    const std::vector<Frame> first = playOnce();
    ASSERT_TRUE(cutterUsed());
    restartProgram();
    const std::vector<Frame> second = playOnce();
    // The lengths must agree before the loop, which reads both lists with one index.
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(first[i] == second[i]) << "frame " << i;
    // The index of the first frame with the cutter used. Without a cut it equals the number of
    // frames, which the last check rules out.
    const auto cutFrame = [](const std::vector<Frame>& f) {
        return std::find_if(f.begin(), f.end(), [](const Frame& x) { return x.cut; }) - f.begin();
    };
    EXPECT_EQ(cutFrame(first), cutFrame(second));
    EXPECT_LT(cutFrame(first), static_cast<long>(first.size()));
}

}  // namespace
}  // namespace cardboardtest
