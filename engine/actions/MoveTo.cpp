/*
 * Interpolates between the position read at start and a fixed end.
 */
#include "engine/actions/MoveTo.h"

#include "engine/core/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo();
    action->initWithDuration(duration);
    action->_end = position;
    action->autoreleaseRef();
    return action;
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void MoveTo::update(float progress) {
    if (!_target) return;
    // Each update overwrites the position, so movement from elsewhere is lost, unlike with MoveBy.
    _target->setPosition(progress >= 1.0f ? _end : _start + (_end - _start) * progress);
}

}  // namespace engine
