// The sight views: the field is dragged at a fixed zoom of 4; the fire button hits only with the
// cork loaded and the target in the window, then the view closes under a black fade; a miss
// disables the button for 0.5 s. The bar's slots are hidden while a sight view is open.

#include "View4Fixture.h"
#include "app/MyScrollView.h"
#include "chapters/night_town/ContainerShip4.h"
#include "chapters/night_town/FenceCenter4.h"
#include "chapters/night_town/Safer4.h"
#include "data/ProgressManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace view4 {
namespace {

constexpr int RIFLE = 1022, CORK = 1019, TARGET_HIT = 2095;

class SightViewTest : public View4Test {
protected:
    // The fence's centre from the room, the rifle used on it: the sight view on top.
    void openSight(const playtest::Progress& progress) {
        openFence(progress);
        ASSERT_TRUE(testsupport::holdItem(RIFLE));
        ASSERT_TRUE(tapPath("GameScene/layer/FenceView4/front/center"));
        seconds(0.2);
        ASSERT_TRUE(dropItem(RIFLE, "GameScene/layer/FenceCenter4/front/touch"));
        seconds(2.6);
        ASSERT_NE(top<SightView>(), nullptr);
    }
    // Drags the field left by 880 in two strokes across the screen's middle.
    void aimAtTarget() {
        for (int i = 0; i < 2; ++i) ASSERT_TRUE(engine::Driver().drag(engine::Vec2(500, 760), engine::Vec2(60, 760), 20));
        seconds(0.1);
    }
    void fire() { ASSERT_TRUE(tapPath("GameScene/layer/Safer4/front/Button")); }
    static engine::Node* slot() {
        ItemListLayer* bar = game()->getItemListLayer();
        return bar->itemBtns[static_cast<size_t>(bar->slotOf(RIFLE))];
    }
};

TEST_F(SightViewTest, TheFieldStartsRightOfTheTargetAtZoomFourAndPinchingKeepsIt) {
    openSight({});
    auto* sight = top<Safer4>();
    ASSERT_NE(sight, nullptr);
    EXPECT_FLOAT_EQ(sight->getField()->getPosition().x, SightView::FIELD_START_X);
    EXPECT_FLOAT_EQ(sight->getField()->getPosition().y, SightView::FIELD_START_Y);
    EXPECT_FLOAT_EQ(sight->getSightWindow()->getZoomScale(), 4.0f);
    sight->getSightWindow()->setZoomScale(1.5f);
    EXPECT_FLOAT_EQ(sight->getSightWindow()->getZoomScale(), 4.0f);
    // The scene file's own map is gone; only its copy in the field is drawn.
    EXPECT_EQ(engine::Driver::find("GameScene/layer/Safer4/map"), nullptr);
    EXPECT_FALSE(slot()->isVisible());
}

// The layer's own touch area covers the lower half of the screen; the field lies over it.
TEST_F(SightViewTest, TheFieldDragsFromTheLowerAndTheUpperHalfOfTheScreen) {
    openSight({});
    auto* sight = top<Safer4>();
    ASSERT_NE(sight, nullptr);
    float x = sight->getField()->getPosition().x;
    for (const float y : {300.0f, 600.0f, 1100.0f}) {
        SCOPED_TRACE(y);
        ASSERT_TRUE(engine::Driver().drag(engine::Vec2(400, y), engine::Vec2(300, y), 10));
        seconds(0.1);
        EXPECT_LT(sight->getField()->getPosition().x, x - 50) << "the drag moved the field left";
        x = sight->getField()->getPosition().x;
    }
}

TEST_F(SightViewTest, AShotRightAfterOpeningMissesAndTheButtonReloadsForHalfASecond) {
    openSight({{CORK}, {}});
    engine::AudioEngine::getInstance().clearPlayed();
    fire();
    EXPECT_TRUE(played(SoundManager::fileName::PEN_KNOCK));
    EXPECT_FALSE(ProgressManager::isComplete(TARGET_HIT));
    auto* button = dynamic_cast<engine::ui::Button*>(node("GameScene/layer/Safer4/front/Button"));
    EXPECT_FALSE(button->isTouchEnabled());
    seconds(0.3);
    EXPECT_FALSE(engine::Driver().tap("GameScene/layer/Safer4/front/Button"));
    seconds(0.3);
    EXPECT_TRUE(button->isTouchEnabled());
}

TEST_F(SightViewTest, WithoutTheCorkATargetInTheSightIsMissed) {
    openSight({});
    aimAtTarget();
    auto* sight = top<Safer4>();
    ASSERT_TRUE(Safer4::isHit(sight->getField()->getPosition().x, sight->getField()->getPosition().y));
    engine::AudioEngine::getInstance().clearPlayed();
    fire();
    EXPECT_TRUE(played(SoundManager::fileName::PEN_KNOCK));
    EXPECT_FALSE(ProgressManager::isComplete(TARGET_HIT));
}

TEST_F(SightViewTest, AHitWithTheCorkClosesTheViewAndTheShipIsSeenNext) {
    openSight({{CORK}, {}});
    aimAtTarget();
    engine::AudioEngine::getInstance().clearPlayed();
    fire();
    EXPECT_TRUE(played(SoundManager::fileName::CRACKER));
    EXPECT_TRUE(ProgressManager::isComplete(TARGET_HIT));
    seconds(1.4);
    EXPECT_NE(top<Safer4>(), nullptr);
    seconds(0.2);
    auto* center = top<FenceCenter4>();
    ASSERT_NE(center, nullptr);
    EXPECT_FALSE(shown(node("GameScene/layer/FenceCenter4/front/safer")));
    EXPECT_TRUE(slot()->isVisible());
    seconds(1.6);
    ASSERT_TRUE(dropItem(RIFLE, "GameScene/layer/FenceCenter4/front/touch"));
    seconds(2.6);
    EXPECT_NE(top<ContainerShip4>(), nullptr);
}

TEST_F(SightViewTest, AShotWritesNothingToTheLog) {
    openSight({{CORK}, {}});
    engine::Log::clear();
    fire();
    for (const std::string& line : engine::Log::lines()) ADD_FAILURE() << line;
}

TEST_F(SightViewTest, TheHitWindowExcludesItsEdges) {
    struct Case {
        float x, y;
        bool hit;
    };
    for (const Case& c : {Case{88, 700, false}, Case{527, 700, false}, Case{300, 427, false}, Case{300, 1199, false},
                          Case{88.5f, 427.5f, true}, Case{526.5f, 1198.5f, true},
                          Case{SightView::FIELD_START_X, SightView::FIELD_START_Y, false}}) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(Safer4::isHit(c.x, c.y), c.hit);
    }
}

}  // namespace
}  // namespace view4
