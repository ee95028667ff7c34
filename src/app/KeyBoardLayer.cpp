/*
 * Builds the panel in init(), where a missing node ends the setup with false, and then lives on
 * touches: a released keypad key goes through its listener to press(), which edits the entry or
 * calls close(). Two nodes carry the animations. The slide runs on the keypad, and show() and
 * close() each stop it before starting their own; the delayed emptying of the entry runs on the
 * layer, which those stops do not reach.
 */
#include "app/KeyBoardLayer.h"

#include "app/AppSettings.h"
#include "data/ObjectConstants.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/io/SceneReader.h"
#include "engine/ui/Widget.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

namespace {
constexpr float SLIDE_TIME = 0.2f;
constexpr float KEYPAD_X = 320.0f;
constexpr float PRESS_FADE = 0.1f;
constexpr uint8_t PRESSED_OPACITY = 51;
constexpr float KEY_VOLUME = 0.5f;
constexpr float WRONG_CLEAR_DELAY = 1.0f;
}  // namespace

// close() writes the text on the left of ==; C++20 turns that comparison round to reach this
// member, so no second operator is needed.
bool KeyBoardLayer::Passcode::operator==(const std::string& entry) const {
    return entry == AppSettings::getInstance()->getPasscode();
}

KeyBoardLayer* KeyBoardLayer::create() { return engine::finishCreate(new KeyBoardLayer()); }

KeyBoardLayer::~KeyBoardLayer() = default;

bool KeyBoardLayer::init() {
    using Name = ObjectConstants::ObjectName;
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    root = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!root) {
        engine::log("KeyBoardLayer: cannot build %s", LAYER_NAME);
        return false;
    }
    addChild(root);
    keypad = engine::SceneReader::findNode(root, Name::KEY, LAYER_NAME);
    auto* closeKey = engine::SceneReader::findNode<engine::ui::Widget>(root, Name::CLOSE, LAYER_NAME);
    if (!keypad || !closeKey) return false;
    auto* back = engine::SceneReader::findNode<engine::ui::Widget>(keypad, Name::BACK, LAYER_NAME);
    auto* ok = engine::SceneReader::findNode<engine::ui::Widget>(keypad, Name::OK, LAYER_NAME);
    if (!back || !ok) return false;

    setWidgetEvent(closeKey, [this] { close(); });
    if (!setupButton(back) || !setupButton(ok)) return false;
    // Digit keys are found by tag, but press() appends the key's name, so the layout has to give
    // both the same digit.
    for (int digit = 0; digit <= 9; ++digit) {
        auto* key = dynamic_cast<engine::ui::Widget*>(keypad->getChildByTag(digit));
        if (!key) {
            engine::log("%s: no key with the tag %d in \"%s\"", LAYER_NAME, digit, Name::KEY);
            return false;
        }
        if (!setupButton(key)) return false;
    }
    return true;
}

bool KeyBoardLayer::setupButton(engine::ui::Widget* key) {
    engine::Node* black = engine::SceneReader::findNode(key, ObjectConstants::ObjectName::BLACK, LAYER_NAME);
    if (!black) return false;
    // The keypad owns its keys, so it outlives their callbacks.
    key->addTouchEventListener([this, black](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        using Type = engine::ui::Widget::TouchEventType;
        switch (type) {
            case Type::BEGAN:
                SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, KEY_VOLUME);
                black->runAction(engine::FadeTo::create(PRESS_FADE, PRESSED_OPACITY));
                break;
            case Type::CANCELED:
                black->stopAllActions();
                black->setOpacity(0);
                break;
            case Type::ENDED:
                // Stopping the fade first matters on a quick tap: a fade still running would raise
                // the opacity again after it was set to 0.
                black->stopAllActions();
                black->setOpacity(0);
                press(static_cast<engine::ui::Widget*>(sender));
                break;
            case Type::MOVED: break;
        }
    });
    return true;
}

void KeyBoardLayer::press(const engine::ui::Widget* key) {
    const std::string& name = key->getName();
    if (name == ObjectConstants::ObjectName::BACK && !entry.empty()) {
        entry.pop_back();
    } else if (name == ObjectConstants::ObjectName::OK) {
        close();
    } else if (entry.size() < maxLength && key->getTag() >= 0 && key->getTag() <= 9) {
        // With five digits typed the size 5 is below 6 and a sixth is added; at 6 further digits
        // are ignored until one is deleted or the entry is emptied.
        entry += name;
    }
}

void KeyBoardLayer::show() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(SLIDE_TIME);
    // Ends a closing slide still under way; its last step would otherwise hide the layer just
    // shown.
    keypad->stopAllActions();
    keypad->runAction(engine::MoveTo::create(SLIDE_TIME, engine::Vec2(KEYPAD_X, keypad->getContentSize().height)));
    setVisible(true);
}

void KeyBoardLayer::close() {
    // Only a full-length wrong entry is emptied: after "1234" the size is 4, nothing is scheduled
    // and the digits are still there at the next show().
    if (entry.size() == maxLength && !(entry == PASSCODE)) {
        runAction(engine::Sequence::create(engine::DelayTime::create(WRONG_CLEAR_DELAY),
                                           engine::CallFunc::create([this] { entry.clear(); })));
    }
    keypad->stopAllActions();
    keypad->runAction(engine::Sequence::create(engine::MoveTo::create(SLIDE_TIME, engine::Vec2(KEYPAD_X, 0.0f)),
                                               engine::CallFunc::create([this] { setVisible(false); })));
}

bool KeyBoardLayer::claimsTouchAt(const engine::Vec2& point) const {
    return isVisible() && BaseLayer::claimsTouchAt(point);
}
