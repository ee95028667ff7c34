/*
 * Runs the phone close-up in two stages chosen by PHONE_LOCK_SOLVED, which onPhoneTouch reads at
 * each event. While locked, a point's began handler starts a stroke, moves go through drawTo to
 * link further points, and the stroke ends in unlock or showErrorMessage. Once unlocked, an upward
 * slide moves the key until openKey hands over to the Door6 cut scene. The stroke's state is
 * shared: currentPoint at (0, 0) means no stroke, and a point with touch disabled counts as
 * linked.
 */
#include "ui/SmartPhone.h"

#include <cmath>

#include "app/NativeLauncher.h"
#include "chapters/hotel_night/Door6.h"
#include "data/Common.h"
#include "data/ConditionIds.h"
#include "data/ObjectConstants.h"
#include "data/ProgressManager.h"
#include "data/SentenceManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

// Traced on the pad: up the left column 7, 4, 1, diagonally through 5 to 9, up the right column 6,
// 3, then 2 and straight down to 8. That last leg crosses 5, which is already linked and so is not
// captured twice.
const std::array<int, SmartPhone::POINT_COUNT> SmartPhone::PASSWORD = {7, 4, 1, 5, 9, 6, 3, 2, 8};

namespace {
constexpr float TABLET_RAISE = 30.0f;
// Scale for one point of length and also a bar's resting scale: a link 150 points long gets a
// horizontal scale of 1.5.
constexpr float BAR_UNIT = 0.01f;
constexpr float RING_FADE = 0.2f;
const engine::Color3B RING_COLOUR(0, 161, 255);
const engine::Color3B ERROR_COLOUR(255, 0, 0);
}  // namespace

SmartPhone* SmartPhone::createWithItemType(ItemType type) { return finishItem(new SmartPhone(), type); }

bool SmartPhone::initWithItemType(ItemType type) {
    if (!ItemLayer::init()) return false;
    itemType = type;
    root = loadRoot(LAYER_NAME);
    disp = find(root, "disp", LAYER_NAME);
    key = find(disp, "lock", LAYER_NAME);
    lockDisp = find(root, "lock_disp", LAYER_NAME);
    label = find<engine::ui::Text>(lockDisp, "label", LAYER_NAME);
    if (!disp || !key || !lockDisp || !label) return false;
    label->setFontName(SentenceManager::getInstance()->getFontName());
    label->setString(SentenceManager::getInstance()->getSentence(PROMPT_SENTENCE));
    loadItemPicture(itemType);
    bool locked = !ProgressManager::isComplete(ConditionIds::PHONE_LOCK_SOLVED);
    lockDisp->setVisible(locked);
    if (locked) {
        for (int k = 1; k <= POINT_COUNT; ++k) {
            auto* button = find<engine::ui::Widget>(lockDisp, Vesk::Common::to_string(k), LAYER_NAME);
            // Ring and bar are checked here once, so later code uses ringOf and barOf without null
            // checks.
            if (!button || !ringOf(button) || !barOf(button)) return false;
            // The tag is what goes into password, so it must be the point's number.
            button->setTag(k);
            setupButton(button);
            buttons.push_back(button);
            if (NativeLauncher::isTablet()) button->setPositionY(button->getPositionY() + TABLET_RAISE);
        }
    }
    addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) { onPhoneTouch(type); });
    return true;
}

bool SmartPhone::canMix() { return false; }
void SmartPhone::mix() {}
void SmartPhone::touch(const engine::Vec2&) {}
void SmartPhone::touchMoved(const engine::Vec2&) {}
void SmartPhone::touchEnded(const engine::Vec2&) {}
void SmartPhone::update(float) {}

engine::Node* SmartPhone::ringOf(engine::Node* button) {
    return button->getChildByName(ObjectConstants::ObjectName::RING);
}

engine::Node* SmartPhone::barOf(engine::Node* button) { return button->getChildByName(ObjectConstants::ObjectName::BAR); }

void SmartPhone::setupButton(engine::ui::Widget* button) {
    button->addTouchEventListener([this, button](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type != engine::ui::Widget::TouchEventType::BEGAN) return;
        connect(button);
        for (engine::ui::Widget* point : buttons) barOf(point)->setOpacity(255);
        lastButton = button;
        currentPoint = button->getPosition();
        password[0] = button->getTag();
    });
}

void SmartPhone::connect(engine::ui::Widget* button) {
    button->setTouchEnabled(false);
    ringOf(button)->runAction(engine::FadeIn::create(RING_FADE));
}

// Finds an unlinked point less than 50 points from currentPoint, which the caller must have
// updated first; null when the finger is between points.
engine::ui::Widget* SmartPhone::getNextButton() {
    for (engine::ui::Widget* button : buttons) {
        if (button->isTouchEnabled() && Vesk::Common::getDistance(button->getPosition(), currentPoint) < CAPTURE_DISTANCE)
            return button;
    }
    return nullptr;
}

// Derived from the disabled points, so connect and showErrorMessage keep it right without a
// counter. It is 0 when the phone opens already unlocked, as no buttons are gathered then.
int SmartPhone::getPatternCount() const {
    int count = 0;
    for (engine::ui::Widget* button : buttons) count += button->isTouchEnabled() ? 0 : 1;
    return count;
}

// Direction from a to b in degrees, clockwise with y pointing up: b to the right gives -180 - 180
// = -360, so 0; b straight above gives 90 - 180 = -90, so 270.
float SmartPhone::getAngle(const engine::Vec2& a, const engine::Vec2& b) {
    engine::Vec2 v(a.x - b.x, a.y - b.y);
    float r = -std::atan2(v.y, v.x) * 57.29578f - 180.0f;
    return r < 0 ? r + 360.0f : r;
}

void SmartPhone::onPhoneTouch(engine::ui::Widget::TouchEventType type) {
    const engine::Vec2 finger = GameManager::getInstance()->touchPoint;
    bool unlocked = ProgressManager::isComplete(ConditionIds::PHONE_LOCK_SOLVED);
    switch (type) {
        case engine::ui::Widget::TouchEventType::BEGAN: swipeStart = finger; return;
        case engine::ui::Widget::TouchEventType::MOVED:
            if (unlocked) {
                if (ProgressManager::isComplete(ConditionIds::BALCONY_DOOR_UNLOCKED)) return;
                // Negative while the finger is above its start: 10 points up gives -10 and puts
                // the key at 284.18, and more than 30 up opens it. The condition tested above then
                // stops a second openKey.
                float d = swipeStart.y - finger.y;
                if (d < -KEY_OPEN_DISTANCE) {
                    openKey();
                } else if (d < 0) {
                    key->setPositionY(KEY_SLIDE_BASE_Y - d);
                }
            } else if (disp->isVisible() && currentPoint != engine::Vec2(0, 0)) {
                drawTo(finger);
            }
            return;
        case engine::ui::Widget::TouchEventType::ENDED:
            if (unlocked) {
                key->setPositionY(KEY_REST_Y);
                return;
            }
            break;
        case engine::ui::Widget::TouchEventType::CANCELED: break;
    }
    // Reports a stroke lifted or cancelled before it was complete. After an error currentPoint is
    // already (0, 0), so lifting the finger does not report it twice.
    if (lockDisp->isVisible() && currentPoint != engine::Vec2(0, 0) && password != PASSWORD && getPatternCount() >= 1)
        showErrorMessage();
}

void SmartPhone::drawTo(const engine::Vec2& finger) {
    engine::Vec2 p(finger.x - PAD_X, finger.y - PAD_Y);
    // Stretches the position by 1.25 about the pad's centre at 250: 50 becomes 0 and 450 becomes
    // 500.
    if (NativeLauncher::isTablet()) p = engine::Vec2(p.x - (250 - p.x) * 0.25f, p.y - (250 - p.y) * 0.25f);
    currentPoint = p;
    if (p.x < 0 || p.x > PAD_SIZE || p.y < 0 || p.y > PAD_SIZE) {
        showErrorMessage();
        return;
    }
    engine::Node* bar = barOf(lastButton);
    const engine::Vec2 from = lastButton->getPosition();
    bar->setRotation(getAngle(from, p));
    bar->setScaleX(Vesk::Common::getDistance(from, p) * BAR_UNIT);
    // On capture the loose bar snaps from the finger to the new point's centre, and the new
    // point's own bar follows the finger next.
    if (engine::ui::Widget* next = getNextButton()) {
        connect(next);
        bar->setScaleX(Vesk::Common::getDistance(next->getPosition(), from) * BAR_UNIT);
        bar->setRotation(getAngle(from, next->getPosition()));
        lastButton = next;
        // connect has already counted the new point, so the second one gives count 2 and goes to
        // index 1.
        password[static_cast<size_t>(getPatternCount() - 1)] = next->getTag();
    }
    if (getPatternCount() == POINT_COUNT) {
        // The right order alone is not enough: without LINE_DRAWING_SOLVED it ends in the error
        // too.
        if (password == PASSWORD && ProgressManager::isComplete(ConditionIds::LINE_DRAWING_SOLVED)) {
            unlock();
        } else {
            showErrorMessage();
        }
    }
}

void SmartPhone::showErrorMessage() {
    // Slightly longer than the 1.5 seconds the rings and bars take to fade, so a new stroke does
    // not start while they are being reset.
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.6f);
    password.fill(0);
    currentPoint = engine::Vec2(0, 0);
    // Only the last bar still hangs on the finger; the links between points stay in view until
    // they fade.
    if (lastButton) barOf(lastButton)->setScaleX(BAR_UNIT);
    for (engine::ui::Widget* button : buttons) {
        button->setTouchEnabled(true);
        engine::Node* bar = barOf(button);
        engine::Node* ring = ringOf(button);
        bar->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::FadeOut::create(0.5f)));
        ring->setColor(ERROR_COLOUR);
        ring->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::FadeOut::create(0.5f),
                                                 engine::CallFunc::create([ring, bar] {
                                                     ring->setColor(RING_COLOUR);
                                                     bar->setRotation(0);
                                                     bar->setScaleX(BAR_UNIT);
                                                     bar->setOpacity(255);
                                                 })));
    }
    auto* sentences = SentenceManager::getInstance();
    label->setString(sentences->getSentence(ERROR_SENTENCE));
    // Three blinks of 0.2 seconds end at 0.6, before the action below restores the prompt at 1.0.
    label->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::FadeOut::create(0.1f), engine::FadeIn::create(0.1f)), 3));
    engine::ui::Text* prompt = label;
    label->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::CallFunc::create([prompt] {
                                                  prompt->setString(
                                                      SentenceManager::getInstance()->getSentence(PROMPT_SENTENCE));
                                              })));
}

void SmartPhone::unlock() {
    currentPoint = engine::Vec2(0, 0);
    // With the start this high, d in onPhoneTouch stays positive, so the finger still down from
    // the stroke cannot drag the key; the next began event sets a real start.
    swipeStart = engine::Vec2(0, 10000);
    label->runAction(engine::FadeOut::create(1.0f));
    for (engine::ui::Widget* button : buttons)
        button->runAction(engine::Sequence::create(engine::FadeOut::create(1.0f), engine::Hide::create()));
    ProgressManager::getInstance()->complateCondition(ConditionIds::PHONE_LOCK_SOLVED);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CORRECT, 1.0f);
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.0f);
    if (lastButton) barOf(lastButton)->setScaleX(BAR_UNIT);
    lockDisp->runAction(engine::FadeOut::create(1.0f));
}

void SmartPhone::openKey() {
    key->runAction(engine::FadeOut::create(1.0f));
    ItemManager::getInstance()->removeItem(itemType);
    ProgressManager::getInstance()->complateCondition(ConditionIds::BALCONY_DOOR_UNLOCKED);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PEN_KNOCK, 1.0f);
    loadItemPicture(itemType);
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::CallFunc::create([this] { action(); })));
}

void SmartPhone::action() {
    cutSceneTo(0, [] { return Door6::create(); });
}
