#include "framework/FrameLayer.h"

#include <array>

#include "data/Constants.h"
#include "data/SentenceManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Device.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

#if __has_include("engine/ui/Button.h") && __has_include("engine/io/SceneReader.h")
#include "engine/io/SceneReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#define TARNWICK_HAVE_WIDGETS 1
#endif
#if __has_include("app/AdManager.h")
#include "app/AdManager.h"
#define TARNWICK_HAVE_AD_MANAGER 1
#endif
#if __has_include("app/NativeLauncher.h")
#include "app/NativeLauncher.h"
#define TARNWICK_HAVE_NATIVE_LAUNCHER 1
#endif

namespace {

constexpr int SHOW_Z = 100;
constexpr float BUTTON_REST = 1.0f;
constexpr float PHONE_CLOSE_RAISE = 124.5f;
constexpr int CLOSE_SENTENCE = 33;
constexpr int TEXT_SENTENCE = 84;

// Messages shown as text in every language, Japanese included.
constexpr std::array<const char*, 6> TEXT_MESSAGES = {
    "あそびかたを見る？",       "レビューでスコアを報告しよう！",         "もう動かせない！",
    "動画を視聴してメモを使う？", "動画を見て続きから始める？", "動画を見てミニゲームをスキップしますか？",
};

[[maybe_unused]] bool isJapanese() { return engine::Device::getLanguage() == engine::LanguageType::JAPANESE; }

[[maybe_unused]] bool isTablet() {
#ifdef TARNWICK_HAVE_NATIVE_LAUNCHER
    return NativeLauncher::isTablet();
#else
    return false;
#endif
}

void showPanelView() {
#ifdef TARNWICK_HAVE_AD_MANAGER
    AdManager::getInstance()->showPanelView();
#endif
}

void hideNativeMovie() {
#ifdef TARNWICK_HAVE_AD_MANAGER
    AdManager::getInstance()->hideNativeMovie();
#endif
}

#ifdef TARNWICK_HAVE_WIDGETS
// A required node of the dialog's scene file; logs the file and the node when it is missing.
template <typename T>
T* require(engine::Node* parent, const char* name) {
    T* node = parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
    if (!node) engine::log("%s: missing node \"%s\"", Constants::FrameLayer::NAME, name);
    return node;
}
#endif

}  // namespace

FrameLayer::FrameLayer() { hideNativeMovie(); }

FrameLayer::~FrameLayer() { showPanelView(); }

FrameLayer* FrameLayer::createWithText(FrameType type, const std::string& message, const std::string& icon) {
    auto* layer = new FrameLayer();
    if (layer->initWithText(type, message, icon)) {
        layer->autoreleaseRef();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool FrameLayer::initWithText(FrameType frameType, const std::string& message, const std::string& icon) {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
#ifdef TARNWICK_HAVE_WIDGETS
    engine::Node* root = engine::SceneReader::createNodeWithFile(Constants::FrameLayer::NAME);
    if (!root) {
        engine::log("FrameLayer: cannot load %s", Constants::FrameLayer::NAME);
        return false;
    }
    frame = require<engine::Node>(root, Constants::FrameLayer::FRAME);
    text = require<engine::ui::Text>(frame, Constants::FrameLayer::TEXT);
    closeBtn = require<engine::ui::Button>(frame, "close");
    auto* image = require<engine::ui::ImageView>(frame, Constants::FrameLayer::IMAGE);
    yesBtn = require<engine::ui::Button>(frame, "Yes");
    noBtn = require<engine::ui::Button>(frame, "No");
    auto* closeLabel = require<engine::ui::Text>(closeBtn, "label");
    auto* innerFrame = frame ? frame->getChildByName(Constants::FrameLayer::FRAME) : nullptr;
    auto* badge = require<engine::Node>(frame, "ad");
    if (!frame || !text || !closeBtn || !image || !yesBtn || !noBtn || !closeLabel || !innerFrame || !badge) {
        if (frame && !innerFrame) engine::log("%s: missing node \"frame/frame\"", Constants::FrameLayer::NAME);
        return false;
    }
    type = frameType;

    auto* sentences = SentenceManager::getInstance();
    closeLabel->setFontName(sentences->getFontName());
    closeLabel->setString(sentences->getSentence(CLOSE_SENTENCE));
    if (!isTablet()) closeBtn->setPositionY(closeBtn->getPositionY() + PHONE_CLOSE_RAISE);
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
    if (!isJapanese()) {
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
#else
    (void)frameType;
    (void)icon;
    engine::log("FrameLayer: no widgets in this build; \"%s\" not shown", message.c_str());
    return false;
#endif
}

void FrameLayer::bindButton(engine::ui::Button* button, std::function<void()> action) {
#ifdef TARNWICK_HAVE_WIDGETS
    button->addTouchEventListener([this, button, action](engine::Ref*, engine::ui::Widget::TouchEventType event) {
        if (event != engine::ui::Widget::TouchEventType::ENDED) return;
        // The action may close the dialog: keep it and the button alive until this returns.
        engine::RefPtr<FrameLayer> keepDialog(this);
        engine::RefPtr<engine::ui::Button> keepButton(button);
        if (action) action();
        button->setTouchEnabled(false);
        button->runAction(engine::Sequence::create(engine::DelayTime::create(BUTTON_REST),
                                                   engine::CallFunc::create([button] { button->setTouchEnabled(true); })));
    });
#else
    (void)button;
    (void)action;
#endif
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
#ifdef TARNWICK_HAVE_WIDGETS
    if (yesBtn) yesBtn->setTouchEnabled(showing);
    if (noBtn) noBtn->setTouchEnabled(showing);
#endif
    if (frame) frame->setOpacity(showing ? 255 : 0);
    if (showing) return;
    closed = true;
    showPanelView();
    engine::RefPtr<FrameLayer> keep(this);
    removeFromParent();
}

void FrameLayer::setMessage(const std::string& message) {
#ifdef TARNWICK_HAVE_WIDGETS
    if (!text) return;
    bool japanese = isJapanese();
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
        if (auto* picture = require<engine::Node>(holder, "hint")) picture->setVisible(hint);
    const std::array<std::pair<const char*, int>, 5> pictures = {
        {{"restart", 13}, {"item", 4}, {"movie", 3}, {"bonus", 10}, {"title", 8}}};
    for (auto [name, sentence] : pictures)
        if (auto* picture = require<engine::Node>(frame, name))
            picture->setVisible(message == sentences->getSentence(sentence));
#else
    (void)message;
    (void)TEXT_SENTENCE;
#endif
}
