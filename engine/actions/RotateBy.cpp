/*
 * Turns from a start angle that follows outside rotation, by comparing the node's angle with the
 * last one written.
 */
#include "engine/actions/RotateBy.h"

#include "engine/core/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    auto* action = new RotateBy();
    action->initWithDuration(duration);
    action->_delta = deltaAngle;
    action->autoreleaseRef();
    return action;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getRotation();
}

void RotateBy::update(float progress) {
    if (!_target) return;
    // If other code turned the node by 10 degrees, the start and so the final angle move by 10.
    _start += _target->getRotation() - _previous;
    float angle = progress >= 1.0f ? _start + _delta : _start + _delta * progress;
    _target->setRotation(angle);
    _previous = angle;
}

}  // namespace engine
