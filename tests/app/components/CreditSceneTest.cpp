#include "app/CreditScene.h"
#include "ComponentFixture.h"
#include "engine/core/TransitionFade.h"
#include "engine/ui/Widget.h"

namespace {

class CreditSceneTest : public ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        main = runScene(SceneManager::CREDIT);
        ASSERT_NE(dynamic_cast<CreditScene*>(main), nullptr);
        sentence = dynamic_cast<engine::ui::Widget*>(main->getChildren().at(0)->getChildByName("sentence"));
        ASSERT_NE(sentence, nullptr);
    }
    static bool fadingToTitle() {
        return SceneManager::getInstance()->getSceneType() == SceneManager::TITLE &&
               dynamic_cast<engine::TransitionFade*>(engine::Director::getInstance()->getRunningScene()) != nullptr;
    }

    Vesk::Scene* main = nullptr;
    engine::ui::Widget* sentence = nullptr;
};

TEST_F(CreditSceneTest, HidesTheHostBanners) {
    EXPECT_TRUE(logged({"hideHeaderBanner"}));
    EXPECT_TRUE(logged({"hideFooterBanner"}));
}

TEST_F(CreditSceneTest, TapsBeforeThreeSecondsDoNothing) {
    seconds(2.9);
    tap(centre(sentence));
    frames(1);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::CREDIT);
    EXPECT_EQ(SceneManager::getInstance()->getMainLayer(), main);
}

TEST_F(CreditSceneTest, TheFirstTapAfterThreeSecondsFadesWhiteToTheTitle) {
    seconds(3.0);
    // Widget taps switched off elsewhere do not hold the credit page.
    GameManager::isTouch = true;
    tap(centre(sentence));
    frames(1);
    ASSERT_TRUE(fadingToTitle());
    auto* fade = dynamic_cast<engine::TransitionFade*>(engine::Director::getInstance()->getRunningScene());
    EXPECT_FLOAT_EQ(fade->getDuration(), 2.0f);
    EXPECT_EQ(fade->getFadeColor(), engine::Color3B::WHITE);
}

}  // namespace
