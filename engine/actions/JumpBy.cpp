/*
 * Adds a hop-shaped offset to a start point that follows outside movement, so each update depends
 * on the position the previous one wrote.
 */
#include "engine/actions/JumpBy.h"

#include <cmath>

#include "engine/core/Node.h"

namespace engine {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* action = new JumpBy();
    action->initWithDuration(duration, delta, height, jumps);
    action->autoreleaseRef();
    return action;
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    _delta = delta;
    _height = height;
    // A count below 1 becomes one hop.
    _jumps = jumps < 1 ? 1 : jumps;
    return ActionInterval::initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getPosition();
}

Vec2 JumpBy::offsetAt(float t) const {
    if (t >= 1.0f) return _delta;
    // Each hop is a parabola 4h·f(1 - f) over its share of the time.
    float hops = t * static_cast<float>(_jumps);
    // The fraction is the place within the current hop: with 2 jumps, t = 0.25 gives f = 0.5, the
    // top, where the arc adds the full height.
    float f = hops - std::floor(hops);
    return Vec2(_delta.x * t, _delta.y * t + 4.0f * _height * f * (1.0f - f));
}

void JumpBy::update(float progress) {
    if (!_target) return;
    // A node pushed 5 units since the last update has its start moved by 5 too.
    _start += _target->getPosition() - _previous;
    Vec2 position = _start + offsetAt(progress);
    _target->setPosition(position);
    _previous = position;
}

}  // namespace engine
