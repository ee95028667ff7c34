/*
 * Interpolates between the rotation read at start and a fixed end, overwriting rotation set
 * elsewhere meanwhile.
 */
#include "engine/actions/RotateTo.h"

#include "engine/core/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float angle) {
    auto* action = new RotateTo();
    action->initWithDuration(duration);
    action->_end = angle;
    action->autoreleaseRef();
    return action;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateTo::update(float progress) {
    if (!_target) return;
    // From 350 to 10 the node turns back through 340 degrees, not forward through 20.
    _target->setRotation(progress >= 1.0f ? _end : _start + (_end - _start) * progress);
}

}  // namespace engine
