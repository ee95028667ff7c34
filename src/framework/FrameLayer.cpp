#include "framework/FrameLayer.h"

#include <array>

#include "data/Constants.h"
#include "data/SentenceManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

#include "app/AdManager.h"
#include "app/NativeLauncher.h"
#include "engine/io/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"

namespace {

constexpr int SHOW_Z = 100;
constexpr float BUTTON_REST = 1.0f;
constexpr int CLOSE_SENTENCE = 33;
constexpr int TEXT_SENTENCE = 84;

// Messages shown as text in every language, Japanese included.
constexpr std::array<const char*, 6> TEXT_MESSAGES = {
    "あそびかたを見る？",       "レビューでスコアを報告しよう！",         "もう動かせない！",
    "動画を視聴してメモを使う？", "動画を見て続きから始める？", "動画を見てミニゲームをスキップしますか？",
};

// A node of the dialog's scene file; the reader logs the file and the path when it is missing.
template <typename T>
T* require(engine::Node* root, const std::string& path) {
    return root ? engine::SceneReader::findNode<T>(root, path, Constants::FrameLayer::NAME) : nullptr;
}

}  // namespace

FrameLayer::FrameLayer() { AdManager::getInstance()->hideNativeMovie(); }

FrameLayer::~FrameLayer() { AdManager::getInstance()->showPanelView(); }

FrameLayer* FrameLayer::createWithText(FrameType type, const std::string& message, const std::string& icon) {
    return engine::finishCreate(new FrameLayer(), &FrameLayer::initWithText, type, message, icon);
}

bool FrameLayer::initWithText(FrameType frameType, const std::string& message, const std::string& icon) {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    engine::Node* root = engine::SceneReader::createNodeWithFile(Constants::FrameLayer::NAME);
    if (!root) return false;
    frame = require<engine::Node>(root, "frame");
    text = require<engine::ui::Text>(root, "frame/text");
    closeBtn = require<engine::ui::Button>(root, "frame/close");
    auto* image = require<engine::ui::ImageView>(root, "frame/image");
    yesBtn = require<engine::ui::Button>(root, "frame/Yes");
    noBtn = require<engine::ui::Button>(root, "frame/No");
    auto* closeLabel = require<engine::ui::Text>(root, "frame/close/label");
    auto* innerFrame = require<engine::Node>(root, "frame/frame");
    auto* badge = require<engine::Node>(root, "frame/ad");
    bool pictures = true;
    for (const char* path : {"frame/hint", "frame/restart", "frame/item", "frame/movie", "frame/bonus", "frame/title",
                             "frame/Yes/hint", "frame/No/hint"})
        pictures = require<engine::Node>(root, path) && pictures;
    if (!frame || !text || !closeBtn || !image || !yesBtn || !noBtn || !closeLabel || !innerFrame || !badge || !pictures) {
        engine::log("FrameLayer: %s is incomplete; no dialog", Constants::FrameLayer::NAME);
        yesBtn = noBtn = closeBtn = nullptr;
        frame = nullptr;
        text = nullptr;
        return false;
    }
    type = frameType;

    auto* sentences = SentenceManager::getInstance();
    closeLabel->setFontName(sentences->getFontName());
    closeLabel->setString(sentences->getSentence(CLOSE_SENTENCE));
    if (!NativeLauncher::isTablet()) closeBtn->setPositionY(closeBtn->getPositionY() + FrameworkCommon::OVERLAY_RAISE);
    if (!icon.empty()) image->loadTexture(icon);

    bindButton(yesBtn, [this] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, 1.0f);
        close();
    });
    bindButton(noBtn, [this] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, 1.0f);
        close();
    });
    bindButton(closeBtn, [this] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, 1.0f);
        close();
    });
    if (!FrameworkCommon::isJapanese()) {
        yesBtn->setTitleFontName(sentences->getFontName());
        noBtn->setTitleFontName(sentences->getFontName());
    }

    const engine::Size& frameSize = frame->getContentSize();
    if (type == NO_BUTTON) {
        yesBtn->setVisible(false);
        noBtn->setVisible(false);
        closeBtn->setVisible(false);
        text->setPositionY(frameSize.height / 2);
        innerFrame->setVisible(false);
    } else if (type == ONE_BUTTON) {
        noBtn->setVisible(false);
        closeBtn->setVisible(false);
        yesBtn->setPositionX(frameSize.width / 2);
        yesBtn->setTitleText(EN_OK);
    }

    runAnimation(true);
    setMessage(message);
    addChild(root);
    badge->setVisible(message == "ad");
    text->setFontName(sentences->getFontName());
    return true;
}

void FrameLayer::bindButton(engine::ui::Button* button, std::function<void()> action) {
    button->addTouchEventListener([this, button, action](engine::Ref*, engine::ui::Widget::TouchEventType event) {
        if (event != engine::ui::Widget::TouchEventType::ENDED) return;
        // The action may close the dialog: keep it and the button alive until this returns.
        engine::RefPtr<FrameLayer> keepDialog(this);
        engine::RefPtr<engine::ui::Button> keepButton(button);
        if (action) action();
        // A closed dialog (or one taken off the scene by the action) rests nothing: an action
        // queued on a node off the scene never runs and would keep the button for ever.
        if (closed || !button->isRunning()) return;
        button->setTouchEnabled(false);
        button->runAction(engine::Sequence::create(engine::DelayTime::create(BUTTON_REST),
                                                   engine::CallFunc::create([button] { button->setTouchEnabled(true); })));
    });
}

void FrameLayer::show() {
    Vesk::Scene* main = SceneManager::getInstance()->getMainLayer();
    if (!main) {
        engine::log("FrameLayer::show: no main layer");
        return;
    }
    main->addChild(this, SHOW_Z);
}

void FrameLayer::setTouchEvent(std::function<void()> callback) {
    if (!yesBtn) return;
    bindButton(yesBtn, [this, callback] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, 1.0f);
        if (callback) callback();
        close();
    });
}

void FrameLayer::setTouchEventNo(std::function<void()> callback) {
    if (!noBtn) return;
    bindButton(noBtn, [callback] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, 1.0f);
        if (callback) callback();
    });
}

void FrameLayer::close() { runAnimation(false); }

void FrameLayer::runAnimation(bool showing) {
    if (closed) return;
    if (yesBtn) yesBtn->setTouchEnabled(showing);
    if (noBtn) noBtn->setTouchEnabled(showing);
    if (frame) frame->setOpacity(showing ? 255 : 0);
    if (showing) return;
    closed = true;
    AdManager::getInstance()->showPanelView();
    engine::RefPtr<FrameLayer> keep(this);
    removeFromParent();
}

void FrameLayer::setMessage(const std::string& message) {
    if (!text) return;
    bool japanese = FrameworkCommon::isJapanese();
    text->setString(japanese ? "" : message);
    auto* sentences = SentenceManager::getInstance();
    bool known = false;
    for (const char* shown : TEXT_MESSAGES) known = known || message == shown;
    if (known || message == sentences->getSentence(TEXT_SENTENCE)) text->setString(message);
    if (!japanese) return;

    yesBtn->setTitleText("");
    noBtn->setTitleText("");
    bool hint = message == sentences->getSentence(2);
    for (engine::Node* holder : {frame, static_cast<engine::Node*>(yesBtn), static_cast<engine::Node*>(noBtn)})
        if (auto* picture = holder->getChildByName("hint")) picture->setVisible(hint);
    const std::array<std::pair<const char*, int>, 5> pictures = {
        {{"restart", 13}, {"item", 4}, {"movie", 3}, {"bonus", 10}, {"title", 8}}};
    for (auto [name, sentence] : pictures)
        if (auto* picture = frame->getChildByName(name)) picture->setVisible(message == sentences->getSentence(sentence));
}
