#include "engine/actions/MoveBy.h"

#include "engine/core/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy();
    action->initWithDuration(duration);
    action->_delta = delta;
    action->autoreleaseRef();
    return action;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
    _previous = _start;
}

void MoveBy::update(float progress) {
    if (!_target) return;
    // Whatever moved the node since the last update (code, other moves) shifts the start.
    _start += _target->getPosition() - _previous;
    Vec2 position = progress >= 1.0f ? _start + _delta : _start + _delta * progress;
    _target->setPosition(position);
    _previous = position;
}

}  // namespace engine
