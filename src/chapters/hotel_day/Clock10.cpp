/*
 * Turns finger drags into needle angles and checks them against the answer. A drag runs turn() on
 * each move and release() at the end, which snaps the needle, stores both angles in the static
 * fields and calls pressed() on the lock. isAnswer(), beforeCondition() and close() are the parts
 * this clock supplies to LockLayer. The statics carry the needles from one opening to the next,
 * until solving resets them.
 */
#include "chapters/hotel_day/Clock10.h"

#include <cmath>

#include "data/ConditionIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/RingAndShake.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

// The defaults read ten o'clock: 300 degrees is the tenth mark of 30, and the long needle stands
// at the top.
int Clock10::currentShortNeedleAngle = Clock10::DEFAULT_SHORT_NEEDLE_ANGLE;
int Clock10::currentLongNeedleAngle = Clock10::DEFAULT_LONG_NEEDLE_ANGLE;

namespace {
// Degrees in one radian, for the result of atan2.
constexpr float DEGREES = 57.29578f;
constexpr float PLAY_AREA_BOTTOM = 200.0f;
}  // namespace

Clock10::Clock10()
    : LockLayer({.layerName = LAYER_NAME, .lockCondition = ConditionIds::CLOCK_SOLVED, .blockTime = BLOCK_TIME,
                 .endDelay = FADE_AFTER}) {}

Clock10* Clock10::create() { return engine::finishCreate(new Clock10()); }

bool Clock10::init() {
    if (!initLock()) return false;
    shortNeedle = findNode<engine::ui::Widget>(front(), "short", LAYER_NAME);
    longNeedle = findNode<engine::ui::Widget>(front(), "long", LAYER_NAME);
    if (!shortNeedle || !longNeedle) return false;
    // A solved clock shows the answer from the constants, because the statics went back to their
    // defaults on solving. Its needles no longer take touches.
    bool rung = ProgressManager::isComplete(ConditionIds::CLOCK_SOLVED);
    shortNeedle->setRotation(static_cast<float>(rung ? CORRECT_SHORT_NEEDLE_ANGLE : currentShortNeedleAngle));
    longNeedle->setRotation(static_cast<float>(rung ? CORRECT_LONG_NEEDLE_ANGLE : currentLongNeedleAngle));
    shortNeedle->setTouchEnabled(!rung);
    longNeedle->setTouchEnabled(!rung);
    setupNeedle(shortNeedle);
    setupNeedle(longNeedle);
    finishInit();
    return true;
}

void Clock10::touch(const engine::Vec2& point) {
    ObjectLayer::touch(point);
    firstPoint = point;
}

void Clock10::touchMoved(const engine::Vec2& point) {
    ObjectLayer::touchMoved(point);
    engine::log("x %f", point.x);
    engine::log("y %f", point.y);
    // This point does not steer a needle: turn() works out its own before using it.
    fingerPoint = engine::Vec2(point.x, point.y - PLAY_AREA_BOTTOM);
}

void Clock10::setupNeedle(engine::ui::Widget* needle) {
    Clock10* self = this;
    needle->addTouchEventListener([self, needle](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        using T = engine::ui::Widget::TouchEventType;
        switch (type) {
            case T::BEGAN: self->time = HELD_TIME; break;
            case T::MOVED: self->turn(needle, needle->getTouchMovePosition()); break;
            // A cancelled touch counts as letting go, so the needle still ends on a mark and its
            // angle is stored.
            case T::ENDED:
            case T::CANCELED: self->release(needle); break;
        }
    });
}

// The needle swallows its touch, so the layer's own hook never sees the finger: the point is
// taken here, in the needle's parent's coordinates.
void Clock10::turn(engine::ui::Widget* needle, const engine::Vec2& worldPoint) {
    engine::Node* parent = needle->getParent();
    fingerPoint = parent ? parent->convertToNodeSpace(worldPoint) : worldPoint;
    engine::Vec2 d = needle->getPosition() - fingerPoint;
    // The vector runs from the finger to the needle, and the result is clockwise from the top.
    // Finger straight above: d is (0, -50), atan2 gives -90, the rotation is 0. Finger to the
    // right: d is (-50, 0), atan2 gives 180, the rotation is -270 and becomes 90. The value is
    // never below -270, so adding 360 once is enough.
    float rotation = -std::atan2(d.y, d.x) * DEGREES - 90.0f;
    if (rotation < 0) rotation += 360.0f;
    needle->setRotation(rotation);
}

// The fraction is cut off before rounding: 104.9 becomes 104, 14 past a mark, and falls to 90,
// while 105 is 15 past and rises to 120.
int Clock10::snap(float rotation) {
    int b = static_cast<int>(rotation);
    int c = b % MARK;
    return c > MARK / 2 - 1 ? b + (MARK - c) : b - c;
}

// Also runs after a tap without a move. Both angles are stored before pressed(), since isAnswer()
// reads the statics and not the widgets.
void Clock10::release(engine::ui::Widget* needle) {
    needle->setRotation(static_cast<float>(snap(needle->getRotation())));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CLOCK, 1.0f);
    currentLongNeedleAngle = static_cast<int>(longNeedle->getRotation());
    currentShortNeedleAngle = static_cast<int>(shortNeedle->getRotation());
    engine::log("long %d", currentLongNeedleAngle);
    engine::log("short %d", currentShortNeedleAngle);
    pressed();
}

// The short needle must stand on the 7 itself, not a quarter of the way on to the 8, because
// snapping leaves it only whole hour marks.
bool Clock10::isAnswer() const {
    return currentLongNeedleAngle % 360 == CORRECT_LONG_NEEDLE_ANGLE &&
           currentShortNeedleAngle % 360 == CORRECT_SHORT_NEEDLE_ANGLE;
}

// Only the stored angles change; the needles on screen stay at the answer while the clock rings.
void Clock10::beforeCondition() {
    currentShortNeedleAngle = DEFAULT_SHORT_NEEDLE_ANGLE;
    currentLongNeedleAngle = DEFAULT_LONG_NEEDLE_ANGLE;
}

// The block of 5 seconds covers the 2 before the fade and leaves 3 for the fade itself.
void Clock10::close() {
    beforeCondition();
    ProgressManager::getInstance()->complateCondition(ConditionIds::CLOCK_SOLVED);
    auto* game = GameManager::getInstance();
    game->createTouchBlockLayer(BLOCK_TIME);
    game->hiddenButtons(BLOCK_TIME);
    RingAndShake::ring();
    // The scene file's root shakes.
    if (front()) RingAndShake::shake(front()->getParent());
    Clock10* self = this;
    runAction(engine::Sequence::create(engine::DelayTime::create(FADE_AFTER), engine::CallFunc::create([self] {
                                           // Takes a counted reference, so the clock still exists
                                           // when the fade calls back. The sound there plays even
                                           // if the layer could not be removed.
                                           engine::RefPtr<Clock10> clock(self);
                                           SceneManager::getInstance()->fade([clock] {
                                               if (GameScene* scene = FrameworkCommon::runningGameScene())
                                                   scene->removeObjectLayerIfTop(clock.get());
                                               SoundManager::getInstance()->soundEffect(
                                                   SoundManager::fileName::DOWN_MAN, DOWN_MAN_VOLUME);
                                           });
                                       })));
}
