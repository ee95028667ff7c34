// The flag painted with the red brush through the finger: what paints and counts, and the end
// once enough segments are painted while the finger is down.

#include "chapters/night_town/Cow3.h"
#include "chapters/night_town/VeldriaFlag4.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/MemoManager.h"
#include "GuitarFixture.h"

namespace guitartest {
namespace {

class FlagPaintingTest : public GuitarTest {
protected:
    void SetUp() override {
        GuitarTest::SetUp();
        ASSERT_TRUE(testsupport::holdItem(ItemIds::RED_BRUSH));
        flag = push(VeldriaFlag4::create());
        seconds(0.1);
    }
    void select() {
        engine::ui::Button* slot = slotOf(ItemIds::RED_BRUSH);
        ASSERT_NE(slot, nullptr);
        ASSERT_TRUE(driver.tap(engine::Driver::worldCentre(slot)));
        driver.step();
        ASSERT_EQ(ItemManager::getInstance()->getCurrentItemType(), ItemIds::RED_BRUSH);
    }
    // A stroke of moves to the right at this height (play-scene points), one a frame.
    void stroke(float y, int moves, float x0 = 100.0f, float dx = 4.0f, bool lift = true) {
        ASSERT_TRUE(driver.touchDown(engine::Vec2(x0, y)));
        driver.step();
        for (int i = 1; i <= moves; ++i) {
            ASSERT_TRUE(driver.touchMove(engine::Vec2(x0 + dx * static_cast<float>(i), y)));
            driver.step();
        }
        if (lift) {
            ASSERT_TRUE(driver.touchUp(engine::Vec2(x0 + dx * static_cast<float>(moves), y)));
            driver.step();
        }
    }
    size_t paintNodes() const {
        engine::Node* main = node("GameScene/layer/VeldriaFlag4/front/main");
        return main ? main->getChildrenCount() : 0;
    }

    VeldriaFlag4* flag = nullptr;
};

TEST_F(FlagPaintingTest, OnlyTheSelectedBrushInsideTheAreaPaintsAndTheFirstMoveNever) {
    EXPECT_FALSE(MemoManager::getInstance()->memoEnabled) << "no memo while the flag is open";
    stroke(600.0f, 10);
    EXPECT_EQ(flag->getStrokeCount(), 0.0f) << "without the brush";
    EXPECT_EQ(paintNodes(), 0u);

    select();
    // The brush follows the finger, out of its slot, while the finger is down in the band.
    engine::Node* brush = node("GameScene/layer/VeldriaFlag4/front/action");
    ASSERT_TRUE(driver.touchDown(engine::Vec2(300, 600)));
    driver.step();
    EXPECT_TRUE(brush->isVisible());
    EXPECT_EQ(brush->getPosition().x, 300.0f);
    EXPECT_EQ(brush->getPosition().y, 450.0f);
    EXPECT_FALSE(slotOf(ItemIds::RED_BRUSH)->isVisible());
    ASSERT_TRUE(driver.touchUp(engine::Vec2(300, 600)));
    driver.step();
    EXPECT_FALSE(brush->isVisible());
    EXPECT_TRUE(slotOf(ItemIds::RED_BRUSH)->isVisible());

    const float dots = static_cast<float>(paintNodes());
    stroke(600.0f, 10);
    EXPECT_EQ(static_cast<float>(paintNodes()) - dots, 10.0f) << "nine segments and the lift's dot";
    EXPECT_EQ(flag->getStrokeCount(), 9.0f) << "the first move has no previous point";

    // Outside the area (shifted y 319..691 is play-scene y 419..791) nothing paints.
    stroke(300.0f, 10);
    EXPECT_EQ(flag->getStrokeCount(), 9.0f);

    // A finger that comes back in starts from the border.
    ASSERT_TRUE(driver.touchDown(engine::Vec2(200, 900)));
    driver.step();
    ASSERT_TRUE(driver.touchMove(engine::Vec2(200, 880)));
    driver.step();
    ASSERT_TRUE(driver.touchMove(engine::Vec2(200, 700)));
    driver.step();
    ASSERT_TRUE(driver.touchUp(engine::Vec2(200, 700)));
    driver.step();
    EXPECT_EQ(flag->getStrokeCount(), 10.0f);

    // A plain tap leaves a dot and does not count.
    const size_t before = paintNodes();
    ASSERT_TRUE(driver.tap(engine::Vec2(300, 600)));
    driver.step();
    EXPECT_EQ(flag->getStrokeCount(), 10.0f);
    EXPECT_LE(paintNodes(), before + 1);

    // Leaving with the back button drops the painting and gives the memo back.
    play->removeObjectLayer();
    flag = nullptr;
    seconds(0.5);
    EXPECT_TRUE(MemoManager::getInstance()->memoEnabled);
    EXPECT_TRUE(slotOf(ItemIds::RED_BRUSH)->isVisible());
    EXPECT_FALSE(used(ItemIds::RED_BRUSH));
}

TEST_F(FlagPaintingTest, PaintingWritesNothingToTheLog) {
    select();
    engine::Log::clear();
    stroke(600.0f, 10);
    EXPECT_GT(flag->getStrokeCount(), 0.0f);
    for (const std::string& line : engine::Log::lines()) ADD_FAILURE() << line;
}

TEST_F(FlagPaintingTest, ThreeHundredSegmentsEndThePaintingAndTheCowIsPushed) {
    select();
    // Short strokes add up.
    for (int i = 0; i < 3; ++i) stroke(600.0f, 101, 100.0f, 4.0f);
    EXPECT_EQ(flag->getStrokeCount(), 300.0f);
    EXPECT_FALSE(used(ItemIds::RED_BRUSH)) << "the finger lifted with the 300th";

    // The next stroke's moves end it while the finger is down.
    stroke(600.0f, 2, 100.0f, 4.0f, false);
    EXPECT_FALSE(node("GameScene/layer/VeldriaFlag4/front/action")->isVisible());
    EXPECT_EQ(ItemManager::getInstance()->getCurrentItemType(), 0) << "the bar is deselected";
    ASSERT_TRUE(driver.touchUp(engine::Vec2(108, 600)));
    driver.step();
    seconds(2.1);
    EXPECT_TRUE(used(ItemIds::RED_BRUSH));
    seconds(1.5);
    EXPECT_NE(top<Cow3>(), nullptr) << "the cow's scene under full black";
    EXPECT_EQ(node("GameScene/layer/VeldriaFlag4/front/main"), nullptr) << "the strokes are gone";
    EXPECT_EQ(node("GameScene/layer/VeldriaFlag4/front/red")->getOpacity(), 255);
    EXPECT_TRUE(isComplete(ConditionIds::COW_GONE)) << "the cow leaves";

    // The cow pops itself; the flag zooms, the screen turns black and the flag is popped at 16 s.
    seconds(10.0);
    EXPECT_NE(top<VeldriaFlag4>(), nullptr);
    EXPECT_EQ(played(SoundManager::fileName::COLLISION), 0);
    seconds(2.6);
    EXPECT_EQ(top<VeldriaFlag4>(), nullptr);
    EXPECT_EQ(play->getObjectLayers().size(), 1u) << "back in the room";
    EXPECT_EQ(played(SoundManager::fileName::COLLISION), 1);
    seconds(1.1);
    EXPECT_EQ(played(SoundManager::fileName::DOWN_MAN), 1);
}

}  // namespace
}  // namespace guitartest
