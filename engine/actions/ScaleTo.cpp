/*
 * Interpolates both axes separately between the scale read at start and a fixed end. Scale set by
 * other code meanwhile is overwritten.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/core/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo();
    action->initWithDuration(duration);
    action->_endX = scaleX;
    action->_endY = scaleY;
    action->autoreleaseRef();
    return action;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float progress) {
    if (!_target) return;
    if (progress >= 1.0f) {
        // The end values are written directly, so float rounding in the blend cannot leave the
        // scale slightly off.
        _target->setScale(_endX, _endY);
    } else {
        _target->setScale(_startX + (_endX - _startX) * progress, _startY + (_endY - _startY) * progress);
    }
}

}  // namespace engine
