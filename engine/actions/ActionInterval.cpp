/*
 * Turns frame steps into progress: step() gathers time, and updateElapsed() divides it by the
 * duration for update().
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    _duration = std::max(0.0f, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0;
    _firstTick = true;
}

bool ActionInterval::isDone() const {
    // Without the _firstTick test a zero-length action would count as done before its first step.
    return !_firstTick && _elapsed + TIME_TOLERANCE >= static_cast<double>(_duration);
}

void ActionInterval::step(float dt) {
    if (_firstTick) {
        _firstTick = false;
        _elapsed = 0.0;
    } else {
        _elapsed += dt;
    }
    updateElapsed(std::min(_elapsed, static_cast<double>(_duration)));
}

void ActionInterval::updateElapsed(double time) {
    double duration = _duration;
    // A zero duration ends here too, ahead of the division.
    if (time + TIME_TOLERANCE >= duration) {
        update(1.0f);
    } else {
        update(static_cast<float>(std::max(0.0, time / duration)));
    }
}

}  // namespace engine
