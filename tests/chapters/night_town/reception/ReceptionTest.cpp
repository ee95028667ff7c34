// The hotel reception played through the driver: the suitcase and the bell pushed by the counter,
// the register signed with the inked pen, and the chapter's end in the hotel at night.

#include <gtest/gtest.h>

#include "../view3/View3Fixture.h"
#include "chapters/hotel_night/HotelNight5_8.h"
#include "chapters/hotel_night/Opening2.h"
#include "chapters/night_town/Bell2.h"
#include "chapters/night_town/Counter2.h"
#include "chapters/night_town/Paper2.h"
#include "chapters/night_town/SuitcasePink2.h"
#include "data/Condition.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/core/DrawNode.h"

namespace {

// Plays the reception's close-ups by taps and strokes on top of View3Test, whose SetUp must run
// before the two sounds are added. Counter2 is the hub: its touch spot leads to the suitcase or to
// the register, its bell spot to the bell. Most tests open the counter with ready-made progress,
// act in the close-up on top and then wait out the timed fades. Those waits add up, so changing
// one shifts every later check in the same test.
class ReceptionTest : public view3test::View3Test {
protected:
    void SetUp() override {
        View3Test::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::CALL_BELL, SM::PENCIL}) writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }
    // A zigzag inside the writing area (screen points; the register shifts them by 20).
    static std::vector<engine::Vec2> zigzag(int moves) {
        // Gives moves + 1 points, the first for the touch down. X swings between 200 and 400, and
        // y climbs from 600 to 720 in steps of 20 before starting over.
        std::vector<engine::Vec2> points;
        for (int i = 0; i <= moves; ++i) points.emplace_back(200.0f + static_cast<float>(i % 2) * 200.0f, 600.0f + static_cast<float>(i % 7) * 20.0f);
        return points;
    }
    static size_t inkNodes() {
        engine::Node* base = nodeIn("Paper2", "base");
        // A missing base also counts as 0, so a 0 means "no ink" only where the test has already
        // shown that Paper2 is on top.
        return base ? base->getChildren().size() : 0;
    }
};

TEST_F(ReceptionTest, CounterOpensTheSuitcaseWhileTheGuestStandsThereAndTheTipIsPickedUp) {
    openOver<Counter2>();
    EXPECT_TRUE(shownIn("Counter2", "man"));
    EXPECT_FALSE(shownIn("Counter2", "label"));
    ASSERT_TRUE(tapIn("Counter2", "touch"));
    ASSERT_NE(top<SuitcasePink2>(), nullptr);
    EXPECT_FALSE(shownIn("SuitcasePink2", "item")) << "the tip is hidden until the suitcase is opened";
    ASSERT_TRUE(tapIn("SuitcasePink2", "touch"));
    EXPECT_TRUE(shownIn("SuitcasePink2", "open"));
    EXPECT_FALSE(shownIn("SuitcasePink2", "touch"));
    EXPECT_EQ(played(SoundManager::fileName::DOOR_OPEN_LIGHT), 1);
    ASSERT_TRUE(tapIn("SuitcasePink2", "item"));
    closeItemView();
    EXPECT_TRUE(got(ItemIds::PEN_TIP));
    back();
    ASSERT_TRUE(tapIn("Counter2", "touch"));
    // The suitcase comes back closed and has to be opened again; only the taking of the tip is
    // remembered.
    ASSERT_TRUE(tapIn("SuitcasePink2", "touch"));
    EXPECT_TRUE(shownIn("SuitcasePink2", "open"));
    EXPECT_FALSE(shownIn("SuitcasePink2", "item")) << "reopened after the tip was taken";
}

TEST_F(ReceptionTest, BellOnlyRingsWithoutThePaperAndCallsTheReceptionistWithIt) {
    openOver<Counter2>();
    ASSERT_TRUE(tapIn("Counter2", "bell"));
    ASSERT_NE(top<Bell2>(), nullptr);
    ASSERT_TRUE(tapIn("Bell2", "touch", 1.2));
    EXPECT_EQ(played(SoundManager::fileName::CALL_BELL), 1);
    EXPECT_FALSE(complete(ConditionIds::RECEPTION_BELL_RUNG));
    // More than a second after the ring the bell is still open: without the paper no walk begins.
    EXPECT_NE(top<Bell2>(), nullptr);

    ItemManager::getInstance()->getItem(ItemIds::EMPTY_PAPER)->obtainItem();
    // The short wait shows that the ring is recorded at the tap, before the fade runs.
    ASSERT_TRUE(tapIn("Bell2", "touch", 0.1));
    EXPECT_TRUE(complete(ConditionIds::RECEPTION_BELL_RUNG));
    seconds(2.6);
    ASSERT_NE(top<Counter2>(), nullptr) << "the bell pops under the black fade";
    // His arrival is recorded while he is still at opacity 0, so the condition comes before the
    // picture.
    EXPECT_TRUE(complete(ConditionIds::RECEPTIONIST_CAME));
    EXPECT_EQ(opacityIn("Counter2", "waiter"), 0);
    seconds(2.2);
    EXPECT_EQ(opacityIn("Counter2", "waiter"), 255);
    seconds(0.3);
    ASSERT_TRUE(tapIn("Counter2", "bell"));
    EXPECT_FALSE(shownIn("Bell2", "touch")) << "the bell cannot be rung again";
}

TEST_F(ReceptionTest, InklessPenAndNoPenWriteNothing) {
    openOver<Counter2>(
        {{ItemIds::MUSIC_NOTE, ItemIds::PEN_TIP}, {ConditionIds::RECEPTION_BELL_RUNG, ConditionIds::RECEPTIONIST_CAME}},
        {ItemIds::WING_PEN, ItemIds::PEN_TIP});
    // With both conditions already complete he stands there at once, without the fade in.
    EXPECT_EQ(opacityIn("Counter2", "waiter"), 255);
    ASSERT_TRUE(tapIn("Counter2", "touch"));
    ASSERT_NE(top<Paper2>(), nullptr);
    stroke(zigzag(20));
    EXPECT_EQ(top<Paper2>()->getStrokeCount(), 0.0f);
    select(ItemIds::WING_PEN);
    // The false keeps the finger down, so the pen can be seen following it; the touchUp below then
    // ends the stroke.
    stroke(zigzag(20), false);
    EXPECT_TRUE(shownIn("Paper2", "action")) << "the inkless pen follows the finger";
    EXPECT_EQ(top<Paper2>()->getStrokeCount(), 0.0f);
    ASSERT_TRUE(engine::Driver().touchUp(zigzag(20).back()));
    seconds(0.05);
    EXPECT_FALSE(shownIn("Paper2", "action"));
    EXPECT_EQ(inkNodes(), 0u);
}

TEST_F(ReceptionTest, SignatureEndsTheChapterInTheHotelAtNightWithItsOpening) {
    openOver<Counter2>(
        {{ItemIds::MUSIC_NOTE, ItemIds::PEN_TIP}, {ConditionIds::RECEPTION_BELL_RUNG, ConditionIds::RECEPTIONIST_CAME}},
        {ItemIds::WING_PEN_INK, ItemIds::PEN_TIP});
    // Without the reset, the check at the end could pass on a condition that was complete from the
    // start.
    ProgressManager::getInstance()->getCondition(ConditionIds::HOTEL_NIGHT_OPENING_SEEN)->reset();
    ASSERT_TRUE(tapIn("Counter2", "touch"));
    ASSERT_NE(top<Paper2>(), nullptr);
    select(ItemIds::WING_PEN_INK);
    // A short stroke: the first move draws nothing, each later one a segment; the lift leaves a dot.
    stroke(zigzag(10));
    // zigzag(10) is a touch down and 10 moves. The first move draws nothing, which leaves 9
    // segments; with the dot of the lift that makes 10 ink nodes.
    EXPECT_EQ(top<Paper2>()->getStrokeCount(), 9.0f);
    EXPECT_EQ(inkNodes(), 10u);
    // A tap leaves at most a dot and never signs.
    stroke({engine::Vec2(300, 700)});
    EXPECT_EQ(top<Paper2>()->getStrokeCount(), 9.0f);
    EXPECT_FALSE(used(ItemIds::WING_PEN_INK));

    // The finger stays down, so the pen is used up in the middle of the stroke, not at the lift.
    stroke(zigzag(130), false);
    EXPECT_TRUE(used(ItemIds::WING_PEN_INK));
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    ASSERT_TRUE(engine::Driver().touchUp(engine::Vec2(300, 700)));
    // Time since the lift: the register has popped by 3.6 s, the label shows at 5.6 s and is gone
    // at 7.7 s, and by 16.7 s the new scene takes input.
    seconds(3.6);
    ASSERT_NE(top<Counter2>(), nullptr) << "the register pops under full black";
    seconds(2.0);
    EXPECT_TRUE(shownIn("Counter2", "label"));
    seconds(2.1);
    EXPECT_FALSE(shownIn("Counter2", "label"));
    seconds(9.0);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    ASSERT_NE(game(), nullptr);
    EXPECT_NE(top<Opening2>(), nullptr) << "the new play scene opens the hotel at night";
    bool hotel = false;
    // Opening2 lies on top, so the room has to be searched for among all the layers.
    for (ObjectLayer* layer : game()->getObjectLayers()) hotel = hotel || dynamic_cast<HotelNight5_8*>(layer);
    EXPECT_TRUE(hotel);
    // The opening waits for its first panel; skipped, it hands the room over with its panorama.
    ASSERT_TRUE(tapPath("GameScene/layer/Opening2/1"));
    seconds(2.0);
    ASSERT_TRUE(tapPath("GameScene/layer/Opening2/skip"));
    seconds(7.2);
    EXPECT_NE(top<HotelNight5_8>(), nullptr);
    EXPECT_TRUE(complete(ConditionIds::HOTEL_NIGHT_OPENING_SEEN));
    EXPECT_TRUE(buttonsShown());
    EXPECT_TRUE(MemoManager::getInstance()->memoEnabled);
    EXPECT_NE(game()->hotelNightBack, nullptr);
}

// The previous point is clamped to bounds that differ from the writing area, and leaving the
// register drops the drawing.
TEST_F(ReceptionTest, SegmentsStartFromTheClampedPreviousPointAndBackDiscardsTheDrawing) {
    openOver<Counter2>({{ItemIds::MUSIC_NOTE, ItemIds::PEN_TIP}, {}}, {ItemIds::WING_PEN_INK, ItemIds::PEN_TIP});
    ASSERT_TRUE(tapIn("Counter2", "touch"));
    select(ItemIds::WING_PEN_INK);
    // Shifted: (200, 460) then (300, 470): in the band under 490, so the segment starts at y 490.
    stroke({engine::Vec2(220, 480), engine::Vec2(220, 480), engine::Vec2(320, 490)});
    engine::Node* base = nodeIn("Paper2", "base");
    ASSERT_NE(base, nullptr);
    const engine::DrawNode* segment = nullptr;
    // The lift adds a dot to the same base, so the loop filters by kind and keeps the last
    // segment.
    for (engine::Node* child : base->getChildren())
        if (auto* ink = dynamic_cast<engine::DrawNode*>(child);
            ink && !ink->getPrimitives().empty() && ink->getPrimitives().front().kind == engine::DrawNode::Kind::SEGMENT)
            segment = ink;
    ASSERT_NE(segment, nullptr);
    EXPECT_EQ(segment->getPrimitives().front().from, engine::Vec2(200, 490));
    EXPECT_EQ(segment->getPrimitives().front().to, engine::Vec2(300, 470));
    EXPECT_EQ(top<Paper2>()->getStrokeCount(), 1.0f);
    // Out to the right (x >= 490 after the shift) draws nothing; back in, the segment starts at x 560.
    stroke({engine::Vec2(400, 600), engine::Vec2(600, 600), engine::Vec2(410, 610)});
    // Shifted, the points are (380, 580), (580, 580) and (390, 590). Only the move back in adds a
    // segment, taking the count from 1 to 2.
    EXPECT_EQ(top<Paper2>()->getStrokeCount(), 2.0f);
    back();
    ASSERT_NE(top<Counter2>(), nullptr);
    ASSERT_TRUE(tapIn("Counter2", "touch"));
    // The counter opens a register with no strokes, so an unfinished signature does not carry
    // over.
    EXPECT_EQ(top<Paper2>()->getStrokeCount(), 0.0f);
    EXPECT_EQ(inkNodes(), 0u);
}

}  // namespace
