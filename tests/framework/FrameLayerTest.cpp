#include "FrameworkFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/FrameLayer.h"

namespace fwtest {
namespace {

class FrameLayerTest : public FrameworkTest {
protected:
    void tapNode(engine::Node* node) { tap(node->getParent()->convertToWorldSpace(node->getPosition())); }
    bool visible(FrameLayer* dialog, const std::string& name) {
        return dialog->getFrame()->getChildByName(name)->isVisible();
    }
};

TEST_F(FrameLayerTest, TypeDecidesTheButtons) {
    start(SceneManager::TITLE);
    auto* none = FrameLayer::createWithText(FrameLayer::NO_BUTTON, "hello", FrameLayer::fileName::HINT);
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->getYesButton()->isVisible());
    EXPECT_FALSE(none->getNoButton()->isVisible());
    EXPECT_FALSE(none->getCloseButton()->isVisible());
    EXPECT_FALSE(visible(none, "frame"));
    EXPECT_FLOAT_EQ(none->getText()->getPositionY(), none->getFrame()->getContentSize().height / 2);
    EXPECT_EQ(none->getText()->getString(), "hello");

    auto* one = FrameLayer::createWithText(FrameLayer::ONE_BUTTON, "hello", FrameLayer::fileName::WARNING);
    EXPECT_TRUE(one->getYesButton()->isVisible());
    EXPECT_FALSE(one->getNoButton()->isVisible());
    EXPECT_FALSE(one->getCloseButton()->isVisible());
    EXPECT_FLOAT_EQ(one->getYesButton()->getPositionX(), one->getFrame()->getContentSize().width / 2);
    EXPECT_EQ(one->getYesButton()->getTitleText(), FrameLayer::EN_OK);

    auto* two = FrameLayer::createWithText(FrameLayer::YES_NO, "ad", FrameLayer::fileName::WARNING);
    EXPECT_TRUE(two->getYesButton()->isVisible());
    EXPECT_TRUE(two->getNoButton()->isVisible());
    EXPECT_TRUE(two->getCloseButton()->isVisible());
    EXPECT_TRUE(visible(two, "ad"));
    EXPECT_FALSE(visible(one, "ad"));
    EXPECT_FLOAT_EQ(two->getCloseButton()->getPositionY(), -170.0f + 124.5f) << "raised on a phone";
    EXPECT_EQ(two->getCloseButton()->getChildByName<engine::ui::Text*>("label")->getString(),
              SentenceManager::getInstance()->getSentence(33));
}

TEST_F(FrameLayerTest, ButtonsRestForASecondAndCloseIsSafeFromItsOwnHandler) {
    Vesk::Scene* main = start(SceneManager::TITLE);
    auto* dialog = FrameLayer::createWithText(FrameLayer::YES_NO, "question", FrameLayer::fileName::HINT);
    int noTaps = 0;
    int yesTaps = 0;
    dialog->setTouchEventNo([&] { ++noTaps; });
    dialog->setTouchEvent([&] {
        ++yesTaps;
        dialog->close();  // the dialog's own Yes handling closes it once more
    });
    dialog->show();
    EXPECT_EQ(dialog->getParent(), main);
    EXPECT_EQ(dialog->getLocalZOrder(), 100);
    frames(1);

    ProbeLayer* probe = ProbeLayer::create();
    main->addChild(probe, -1);
    tap(engine::Vec2(5, 5));
    EXPECT_EQ(probe->began, 0) << "the dialog swallows what its buttons do not take";

    tapNode(dialog->getNoButton());
    tapNode(dialog->getNoButton());
    EXPECT_EQ(noTaps, 1);
    seconds(1.0);
    frames(1);
    tapNode(dialog->getNoButton());
    EXPECT_EQ(noTaps, 2);
    EXPECT_EQ(dialog->getParent(), main) << "No stays open unless its callback closes";

    engine::RefPtr<FrameLayer> held(dialog);
    engine::AudioEngine::getInstance().clearPlayed();
    tapNode(dialog->getYesButton());
    EXPECT_EQ(yesTaps, 1);
    EXPECT_TRUE(dialog->isClosed());
    EXPECT_EQ(dialog->getParent(), nullptr);
    dialog->close();
    tap(engine::Vec2(5, 5));
    EXPECT_EQ(probe->began, 1);
}

TEST_F(FrameLayerTest, JapaneseShowsPicturesForTheMessagesItKnows) {
    engine::Device::setLanguage(engine::LanguageType::JAPANESE);
    start(SceneManager::TITLE);
    auto* sentences = SentenceManager::getInstance();
    auto* hint = FrameLayer::createWithText(FrameLayer::YES_NO, sentences->getSentence(2), FrameLayer::fileName::HINT);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getText()->getString(), "");
    EXPECT_TRUE(visible(hint, "hint"));
    EXPECT_TRUE(hint->getYesButton()->getChildByName("hint")->isVisible());
    EXPECT_TRUE(hint->getNoButton()->getChildByName("hint")->isVisible());
    EXPECT_FALSE(visible(hint, "item"));
    EXPECT_EQ(hint->getYesButton()->getTitleText(), "");

    auto* stuck = FrameLayer::createWithText(FrameLayer::ONE_BUTTON, "もう動かせない！", FrameLayer::fileName::WARNING);
    EXPECT_EQ(stuck->getText()->getString(), "もう動かせない！");
    for (const char* name : {"hint", "restart", "item", "movie", "bonus", "title"}) EXPECT_FALSE(visible(stuck, name));

    auto* full = FrameLayer::createWithText(FrameLayer::ONE_BUTTON, sentences->getSentence(4), FrameLayer::fileName::WARNING);
    EXPECT_TRUE(visible(full, "item"));
    EXPECT_FALSE(visible(full, "hint"));
}

TEST_F(FrameLayerTest, MissingSceneFileGivesNoDialogAndSaysWhich) {
    start(SceneManager::TITLE);
    engine::FileUtils::getInstance().setSearchPaths({});
    EXPECT_EQ(FrameLayer::createWithText(FrameLayer::YES_NO, "x", ""), nullptr);
    EXPECT_TRUE(engine::Log::contains("FrameLayer.csb"));
}

TEST_F(FrameLayerTest, ScriptDialogStoresTheChoiceAndGoesToTheTitle) {
    start(SceneManager::SPLASH);
    engine::Device::setLanguage(engine::LanguageType::CHINESE);
    SentenceManager::getInstance()->setupChineseLanguage();
    auto* dialog = dynamic_cast<FrameLayer*>(SceneManager::getInstance()->getMainLayer()->getChildren().back());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getYesButton()->getTitleText(), "簡体");
    EXPECT_EQ(dialog->getNoButton()->getTitleText(), "繁体");
    EXPECT_EQ(dialog->getNoButton()->getContentSize(), engine::Size(190, 80));
    frames(1);
    tapNode(dialog->getNoButton());
    EXPECT_EQ(SentenceManager::storedScript(), "Traditional");
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
}

}  // namespace
}  // namespace fwtest
