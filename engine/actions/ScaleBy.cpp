/*
 * Turns the factors into fixed additive deltas at start, then applies them to a start scale that
 * follows outside changes.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/core/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleBy();
    action->initWithDuration(duration);
    action->_factorX = scaleX;
    action->_factorY = scaleY;
    action->autoreleaseRef();
    return action;
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = _previousX = target->getScaleX();
    _startY = _previousY = target->getScaleY();
    // A start scale of 2 with factor 1.5 gives a delta of 1, ending at 3. A start scale of 0 gives
    // no change.
    _deltaX = _startX * _factorX - _startX;
    _deltaY = _startY * _factorY - _startY;
}

void ScaleBy::update(float progress) {
    if (!_target) return;
    // The delta stays as computed at start; only the base moves when other code changes the scale.
    _startX += _target->getScaleX() - _previousX;
    _startY += _target->getScaleY() - _previousY;
    float x = progress >= 1.0f ? _startX + _deltaX : _startX + _deltaX * progress;
    float y = progress >= 1.0f ? _startY + _deltaY : _startY + _deltaY * progress;
    _target->setScale(x, y);
    _previousX = x;
    _previousY = y;
}

}  // namespace engine
