/*
 * A message box builds itself from a scene file, wires its buttons and adds itself to the main
 * layer, all during init. Each button goes through setWidgetEvent, which keeps the layer alive
 * while a callback runs, and closing goes through runAnimation(false), which acts once. setMessage
 * can later swap the text and the pictures that go with it.
 */
#include "ui/HintAlertLayer.h"

#include <utility>

#include "app/AdManager.h"
#include "app/NativeLauncher.h"
#include "data/Constants.h"
#include "data/MemoManager.h"
#include "data/MessageConstants.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/io/SceneReader.h"
#include "engine/ui/ImageView.h"
#include "framework/FrameworkCommon.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

namespace {

constexpr int SHOW_Z = 100;
constexpr float BUTTON_REST = 1.0f;
constexpr float GINGER_SCALE = 1.2f;

void sound(const char* file) { SoundManager::getInstance()->soundEffect(file, 1.0f); }

}  // namespace

// Runs before init, so the native movie is hidden and the memo turned off even when init then
// fails.
HintAlertLayer::HintAlertLayer() {
    AdManager::getInstance()->hideNativeMovie();
    MemoManager::getInstance()->memoEnabled = false;
}

// Brings the panel back also when the layer goes away without runAnimation(false), for example
// after a failed init.
HintAlertLayer::~HintAlertLayer() { AdManager::getInstance()->showPanelView(); }

HintAlertLayer* HintAlertLayer::createWithText(const std::string& message, const std::string& imageFile) {
    return engine::finishCreate(new HintAlertLayer(), message, imageFile);
}

bool HintAlertLayer::initWithText(const std::string& message, const std::string& imageFile) {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    engine::Node* root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) return false;
    using engine::SceneReader;
    frame = SceneReader::findNode(root, Constants::FrameLayer::FRAME, LAYER_NAME);
    if (!frame) return false;
    text = SceneReader::findNode<engine::ui::Text>(frame, Constants::FrameLayer::TEXT, LAYER_NAME);
    auto* image = SceneReader::findNode<engine::ui::ImageView>(frame, Constants::FrameLayer::IMAGE, LAYER_NAME);
    yes = SceneReader::findNode<engine::ui::Button>(frame, "Yes", LAYER_NAME);
    no = SceneReader::findNode<engine::ui::Button>(frame, "No", LAYER_NAME);
    closeBtn = SceneReader::findNode<engine::ui::Button>(frame, "close", LAYER_NAME);
    engine::Node* badge = SceneReader::findNode(frame, "ad", LAYER_NAME);
    bool pictures = true;
    // setMessage uses these children without a null check, so one missing node fails the whole
    // init. The lookup stands left of &&, so it still runs for each path after a miss.
    for (const char* path : {"hint", "restart", "item", "movie", "bonus", "frame", "Yes/hint", "No/hint", "Yes/image",
                             "No/image"})
        pictures = SceneReader::findNode(frame, path, LAYER_NAME) && pictures;
    if (!text || !image || !yes || !no || !closeBtn || !badge || !pictures) return false;
    addChild(root);
    setPositionY(NativeLauncher::isTablet() ? 0.0f : FrameworkCommon::OVERLAY_RAISE);
    image->loadTexture(imageFile);

    createButtons();
    setup();
    setOpacity(255);
    runAnimation(true);
    // The layer joins the main layer here, before init returns, so the caller need not add it.
    show();
    if (message == MessageConstants::FrameLayer::GINGER || message == MessageConstants::FrameLayer::EN_GINGER)
        text->setScale(GINGER_SCALE);
    // The literal message "ad" works as a switch for the badge. The comparison uses the message
    // itself, since the text stays empty in Japanese.
    badge->setVisible(message == "ad");
    text->setString(FrameworkCommon::isJapanese() ? "" : message);
    return true;
}

void HintAlertLayer::createButtons() {
    setWidgetEvent(yes, [this] {
        // This may remove the layer; the references held in setWidgetEvent keep it alive for the
        // rest of the listener.
        runAnimation(false);
        sound(SoundManager::fileName::YES_BTN);
    });
    for (engine::ui::Button* button : {no, closeBtn}) {
        setWidgetEvent(button, [this] {
            runAnimation(false);
            sound(SoundManager::fileName::NO_BTN);
        });
    }
    if (!FrameworkCommon::isJapanese()) {
        yes->setTitleText(EN_YES);
        no->setTitleText(EN_NO);
    }
}

void HintAlertLayer::setup() {}

void HintAlertLayer::setWidgetEvent(engine::ui::Button* button, std::function<void()> callback) {
    button->addTouchEventListener([this, button, callback = std::move(callback)](engine::Ref*,
                                                                                engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::ENDED) return;
        // The callback may close the layer: both stay alive until this returns.
        engine::RefPtr<HintAlertLayer> keepLayer(this);
        engine::RefPtr<engine::ui::Button> keepButton(button);
        if (callback) callback();
        // Comes after the callback, so the rest also overrides a callback that enabled the button.
        // A delayed action on the button ends it.
        button->setTouchEnabled(false);
        button->runAction(engine::Sequence::create(engine::DelayTime::create(BUTTON_REST),
                                                   engine::CallFunc::create([button] { button->setTouchEnabled(true); })));
    });
}

// The callback runs while the layer is still in place. If it closes the layer through runAnimation
// itself, the closed flag turns the last call into a no-op.
void HintAlertLayer::setTouchEvent(std::function<void()> callback) {
    setWidgetEvent(yes, [this, callback = std::move(callback)] {
        sound(SoundManager::fileName::YES_BTN);
        if (callback) callback();
        runAnimation(false);
    });
}

void HintAlertLayer::setTouchEventNo(std::function<void()> callback) {
    setWidgetEvent(no, [callback = std::move(callback)] {
        sound(SoundManager::fileName::YES_BTN);
        if (callback) callback();
    });
}

void HintAlertLayer::hiddenNoButton() {
    no->setVisible(false);
    closeBtn->setVisible(false);
    // The button is a child of the frame, so half the frame's width centres it in the frame's own
    // coordinates, given a centred anchor.
    yes->setPositionX(frame->getContentSize().width / 2.0f);
    yes->setTitleText(EN_OK);
}

// With all three buttons gone the caller has to close the layer, for example with
// runAnimation(false).
void HintAlertLayer::hiddenButtons() {
    yes->setVisible(false);
    no->setVisible(false);
    closeBtn->setVisible(false);
    text->setPositionY(frame->getContentSize().height / 2.0f);
    frame->getChildByName("frame")->setVisible(false);
}

void HintAlertLayer::setMessage(const std::string& message) {
    bool japanese = FrameworkCommon::isJapanese();
    text->setString(japanese ? "" : message);
    yes->setTitleText(japanese ? "" : EN_YES);
    no->setTitleText(japanese ? "" : EN_NO);
    using Messages = MessageConstants::FrameLayer;
    // The hint picture exists three times, on the frame and on both buttons, and is switched
    // together. The other message pictures exist on the frame alone.
    bool hint = message == Messages::HINT_MOVIE;
    for (engine::Node* holder : {frame, static_cast<engine::Node*>(yes), static_cast<engine::Node*>(no)})
        holder->getChildByName("hint")->setVisible(hint);
    // At most the rows equal to the message are shown; a message that matches none of them hides
    // all four pictures.
    const std::pair<const char*, const char*> pictures[] = {
        {"restart", Messages::NEW_GAME}, {"item", Messages::ITEM_MAX}, {"movie", Messages::NOT_HINT_MOVIE},
        {"bonus", Messages::GINGER}};
    for (auto [name, shownFor] : pictures) frame->getChildByName(name)->setVisible(message == shownFor);
    if (japanese) {
        // Japanese buttons carry pictures in place of titles: the hint picture or the general one.
        // This reads the visibility set above, so it must follow that loop.
        yes->getChildByName("image")->setVisible(!yes->getChildByName("hint")->isVisible());
        no->getChildByName("image")->setVisible(!yes->getChildByName("hint")->isVisible());
    }
    float window = engine::Director::getInstance()->getWinSize().width;
    float width = text->getContentSize().width;
    // Measured after the new text is set. With a window of 640 and a text 800 wide, the ratio is
    // 1.25 and the scale 2 - 1.3125 = 0.6875, which gives a width of 550.
    if (width > window) text->setScale(2.0f - (width / window) * 1.05f);
}

void HintAlertLayer::runAnimation(bool showing) {
    // Once closed, the layer ignores both showing and closing, so several paths may ask for the
    // close.
    if (closed) return;
    yes->setTouchEnabled(showing);
    no->setTouchEnabled(showing);
    frame->setOpacity(showing ? 255 : 0);
    if (showing) return;
    closed = true;
    AdManager::getInstance()->showPanelView();
    // Removal from the parent may drop the last reference; this one holds the layer until the
    // method returns.
    engine::RefPtr<HintAlertLayer> keep(this);
    removeFromParent();
}

void HintAlertLayer::show() {
    Vesk::Scene* main = SceneManager::getInstance()->getMainLayer();
    // Without a main layer init still succeeds, and the layer is left without a parent.
    if (!main) {
        engine::log("HintAlertLayer::show: no main layer");
        return;
    }
    main->addChild(this, SHOW_Z);
}
