/*
 * Moves a node along a cubic curve while keeping movement from elsewhere, by comparing the node's
 * position with the one it last set.
 */
#include "engine/actions/BezierBy.h"

#include "engine/core/Node.h"

namespace engine {

namespace {
float cubic(float a, float b, float c, float d, float t) {
    float u = 1.0f - t;
    // At t = 0.5 the four points weigh 0.125, 0.375, 0.375 and 0.125.
    return u * u * u * a + 3.0f * t * u * u * b + 3.0f * t * t * u * c + t * t * t * d;
}
}  // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    auto* action = new BezierBy();
    action->initWithDuration(duration);
    action->_config = config;
    action->autoreleaseRef();
    return action;
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getPosition();
}

Vec2 BezierBy::offsetAt(float t) const {
    if (t >= 1.0f) return _config.endPosition;
    return Vec2(cubic(0.0f, _config.controlPoint1.x, _config.controlPoint2.x, _config.endPosition.x, t),
                cubic(0.0f, _config.controlPoint1.y, _config.controlPoint2.y, _config.endPosition.y, t));
}

void BezierBy::update(float progress) {
    if (!_target) return;
    // If something else moved the node by 5 since the last update, the start and the rest of the
    // curve shift by 5.
    _start += _target->getPosition() - _previous;
    Vec2 position = _start + offsetAt(progress);
    _target->setPosition(position);
    _previous = position;
}

}  // namespace engine
