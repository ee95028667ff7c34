/*
 * Reuses the hops of JumpBy with a delta worked out at start, since the distance depends on where
 * the node then stands.
 */
#include "engine/actions/JumpTo.h"

#include "engine/core/Node.h"

namespace engine {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* action = new JumpTo();
    action->initWithDuration(duration, Vec2::ZERO, height, jumps);
    action->_end = position;
    action->autoreleaseRef();
    return action;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    _delta = _end - target->getPosition();
}

void JumpTo::update(float progress) {
    if (progress >= 1.0f && _target) {
        // Setting the end directly drops any outside shift gathered in the start point.
        _target->setPosition(_end);
        _previous = _end;
        return;
    }
    JumpBy::update(progress);
}

}  // namespace engine
