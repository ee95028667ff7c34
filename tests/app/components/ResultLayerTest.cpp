/*
 * Follows the result panel through its opening, its two buttons, show() and its removal, by
 * counted frames and simulated taps. SetUp places the panel over the credit scene together with a
 * button that counts the taps reaching it. Input is blocked for about three and a half seconds
 * after the panel opens, so tests that tap first let 3.6 seconds pass. The panel's dark backdrop
 * is the layer itself, while its widgets sit in the layer's first child.
 */
#include "app/ResultLayer.h"
#include "ComponentFixture.h"
#include "engine/core/ParticleSystemQuad.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

class ResultLayerTest : public ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        // The picture has to exist before the panel is created, as the last test expects it in the
        // texture cache.
        png("result_paper.png", 560, 760);
        main = runScene(SceneManager::CREDIT);
        ASSERT_NE(main, nullptr);
        // Something to tap below the panel, away from its buttons.
        below = engine::ui::Button::create();
        below->setContentSize(engine::Size(100, 100));
        below->setPosition(engine::Vec2(60, 1300));
        // Only a finished touch counts, so one tap adds one.
        below->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) ++belowTaps;
        });
        main->addChild(below);
        layer = ResultLayer::create();
        ASSERT_NE(layer, nullptr);
        main->addChild(layer);
        panel = layer->getChildren().at(0);
    }
    template <typename T>
    T* node(const std::string& name) const {
        // The cast gives null for a missing node as well as for one of another type.
        return dynamic_cast<T*>(panel->getChildByName(name));
    }

    Vesk::Scene* main = nullptr;
    engine::ui::Button* below = nullptr;
    int belowTaps = 0;
    ResultLayer* layer = nullptr;
    engine::Node* panel = nullptr;
};

TEST_F(ResultLayerTest, OpensDimmedWithApplauseTheMessageAndFadingWidgets) {
    // The opacity of 204 is four fifths of 255, over black.
    EXPECT_EQ(layer->getOpacity(), 204);
    EXPECT_EQ(layer->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(effectsPlayed(SoundManager::fileName::CLAP), 1);
    SentenceManager* sentences = SentenceManager::getInstance();
    EXPECT_EQ(node<engine::ui::Text>("message")->getString(), sentences->getSentence(51));
    for (const char* name : {"message", "score", "title"})
        EXPECT_EQ(node<engine::ui::Text>(name)->getFontName(), sentences->getFontName()) << name;

    // Half a second is 30 frames, and one more is needed because the first frame of an action
    // counts no time.
    frames(31);
    for (const char* name : {"yes", "no", "message", "score", "title"})
        EXPECT_EQ(panel->getChildByName(name)->getOpacity(), 255) << name;
    // The panel itself waits for show().
    EXPECT_EQ(panel->getOpacity(), 0);

    layer->setScore("1234");
    EXPECT_EQ(node<engine::ui::Text>("score")->getString(), "1234");
}

TEST_F(ResultLayerTest, ButtonsWaitForTheOpeningBlock) {
    seconds(3.4);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    // At 3.4 s the tap is swallowed: the panel still has its parent. The block then ends before
    // 3.6 s.
    tap(centre(node<engine::ui::Button>("no")));
    EXPECT_EQ(layer->getParent(), main);
    seconds(0.2);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
}

TEST_F(ResultLayerTest, YesAndNoEachCloseThePanelWithTheirSound) {
    struct Case {
        const char* button;
        const char* sound;
        bool opensStore;
    };
    for (const Case& c : {Case{"yes", SoundManager::fileName::YES_BTN, true},
                          Case{"no", SoundManager::fileName::NO_BTN, false}}) {
        // Held here, so that the test can look at it after the panel has removed itself.
        engine::RefPtr<ResultLayer> panelLayer = ResultLayer::create();
        main->addChild(panelLayer.get());
        // The "yes" case runs first and logs jumpUrl; without this the "no" case would find that
        // line and fail.
        engine::Log::clear();
        seconds(3.6);
        // The count is taken just before the tap, so only the sound of this button can raise it.
        int soundsBefore = effectsPlayed(c.sound);
        tap(centre(panelLayer->getChildren().at(0)->getChildByName(c.button)));
        EXPECT_EQ(panelLayer->getParent(), nullptr) << c.button;
        EXPECT_EQ(effectsPlayed(c.sound), soundsBefore + 1) << c.button;
        // No host here: the bridge logs the call it could not make.
        EXPECT_EQ(logged({"jumpUrl"}), c.opensStore) << c.button;
        frames(1);
    }
}

TEST_F(ResultLayerTest, ShowFadesInDrumsAfterOneSecondAndTakesTapsFromFiveAndAHalf) {
    // The opening block has to pass first, or the taps further down would be ignored whatever the
    // panel did.
    seconds(3.6);
    layer->show();
    EXPECT_TRUE(layer->isShown());
    // Delays end on the frame after their length: the first frame of an action counts no time.
    frames(60);
    EXPECT_FLOAT_EQ(SoundManager::getInstance()->getDefaultBgmVolume(), 0.0f);
    frames(1);
    EXPECT_FLOAT_EQ(SoundManager::getInstance()->getDefaultBgmVolume(), 0.7f);
    EXPECT_EQ(panel->getOpacity(), 255);
    EXPECT_EQ(layer->getOpacity(), 204);

    // A second show changes nothing; before it is ready the panel lets taps through.
    layer->show();
    // Counted from the first show(), 60 + 1 + 269 = 330 frames are 5.5 s, and the panel is ready
    // on frame 331. Had the second show() restarted the wait, it would not be ready yet.
    frames(269);
    EXPECT_FALSE(layer->isReady());
    tap(centre(below));
    EXPECT_EQ(belowTaps, 1);
    frames(1);
    EXPECT_TRUE(layer->isReady());
    tap(centre(below));
    // Once ready, the panel keeps the tap from the button below, and a tap away from its own
    // buttons does not close it.
    EXPECT_EQ(belowTaps, 1);
    EXPECT_EQ(layer->getParent(), main);
}

TEST_F(ResultLayerTest, ParticleStarsSitAboveThePanelForTwoSeconds) {
    // A duration of -1 makes the emitter run without end, so the stars can only go because the
    // layer removes them.
    extra.write("star.plist",
                "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>duration</key><real>-1</real></dict></plist>");
    layer->showParticle(engine::Vec2(100, 200));
    engine::ParticleSystemQuad* stars = nullptr;
    for (engine::Node* child : layer->getChildren())
        if (auto* found = dynamic_cast<engine::ParticleSystemQuad*>(child)) stars = found;
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getLocalZOrder(), 100);
    EXPECT_EQ(stars->getPosition(), engine::Vec2(100, 200));
    EXPECT_FLOAT_EQ(stars->getScale(), 0.5f);
    EXPECT_TRUE(stars->isActive());
    size_t withStars = layer->getChildrenCount();
    // Two seconds are 120 frames, plus the one that counts no time.
    frames(121);
    EXPECT_EQ(layer->getChildrenCount(), withStars - 1);
}

TEST_F(ResultLayerTest, AMissingParticleListIsLoggedAndAddsNothing) {
    size_t before = layer->getChildrenCount();
    // This test writes no star.plist, so the list cannot be loaded; the call has to return without
    // adding a child.
    layer->showParticle(engine::Vec2(100, 200));
    EXPECT_EQ(layer->getChildrenCount(), before);
    EXPECT_TRUE(logged({"star.plist"}));
}

TEST_F(ResultLayerTest, DestroyingThePanelDropsThePaperPicture) {
    // Finding the picture cached first gives the null at the end its meaning.
    ASSERT_NE(engine::TextureCache::getInstance().getTextureForKey("result_paper.png"), nullptr);
    layer->close();
    // A second close in the same frame must do no harm. The frame that follows lets the removed
    // panel be destroyed, and the picture goes with it.
    layer->close();
    frames(1);
    EXPECT_EQ(engine::TextureCache::getInstance().getTextureForKey("result_paper.png"), nullptr);
}

}  // namespace
