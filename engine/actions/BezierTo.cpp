/*
 * Converts absolute points to offsets at each start, so a rerun from another position still
 * reaches the same end.
 */
#include "engine/actions/BezierTo.h"

#include "engine/core/Node.h"

namespace engine {

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* action = new BezierTo();
    action->initWithDuration(duration);
    action->_absolute = config;
    action->autoreleaseRef();
    return action;
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    Vec2 start = target->getPosition();
    _config.controlPoint1 = _absolute.controlPoint1 - start;
    _config.controlPoint2 = _absolute.controlPoint2 - start;
    // From x = 10 to an end at x = 50 the offset is 40.
    _config.endPosition = _absolute.endPosition - start;
}

void BezierTo::update(float progress) {
    if (progress >= 1.0f && _target) {
        // Sets the end directly, dropping any shift from other moves.
        _target->setPosition(_absolute.endPosition);
        _previous = _absolute.endPosition;
        return;
    }
    BezierBy::update(progress);
}

}  // namespace engine
