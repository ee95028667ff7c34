#pragma once
// A single-touch listener. onTouchBegan decides whether the listener claims the touch; moved,
// ended and cancelled go only to claimers. A claim with swallowing on keeps the began from the
// listeners after it. A listener without onTouchBegan claims nothing.
//
// claimsTouchAt, when set, says whether onTouchBegan would claim a touch beginning at a design
// point, judged from the present state without side effects; the dispatcher's prediction
// (EventDispatcher::getTouchClaimersAt, which the test driver uses) asks it instead of calling
// onTouchBegan. Owners set it from the same test their onTouchBegan makes, so the two agree.

#include <functional>

#include "engine/base/Vec2.h"
#include "engine/input/EventListener.h"

namespace engine {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    using BeganCallback = std::function<bool(Touch*, Event*)>;
    using TouchCallback = std::function<void(Touch*, Event*)>;
    using ClaimTest = std::function<bool(const Vec2&)>;

    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

    BeganCallback onTouchBegan;
    TouchCallback onTouchMoved;
    TouchCallback onTouchEnded;
    TouchCallback onTouchCancelled;
    ClaimTest claimsTouchAt;

protected:
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

    bool _swallowTouches = false;
};

}  // namespace engine
