/*
 * Plays one retained child several times inside a single timeline. Progress is turned into elapsed
 * seconds, and one loop starts, finishes and stops the child for each round that time has covered.
 * A long step can therefore complete several rounds.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {
void finishChild(FiniteTimeAction* child) {
    // An interval child is given its full length in seconds; another kind gets progress 1.
    if (auto* interval = dynamic_cast<ActionInterval*>(child)) {
        interval->updateElapsed(interval->getDuration());
    } else {
        child->update(1.0f);
    }
}
}  // namespace

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        log("Repeat: no action to repeat");
        return nullptr;
    }
    auto* repeat = new Repeat();
    repeat->_inner = action;
    action->retainRef();
    repeat->_times = times;
    repeat->initWithDuration(action->getDuration() * static_cast<float>(times));
    repeat->autoreleaseRef();
    return repeat;
}

Repeat::~Repeat() {
    // Balances the retain in create.
    if (_inner) _inner->releaseRef();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    _innerStarted = false;
}

void Repeat::stop() {
    if (_innerStarted && _inner->getTarget()) _inner->stop();
    _innerStarted = false;
    ActionInterval::stop();
}

void Repeat::update(float progress) {
    updateElapsed(progress >= 1.0f ? static_cast<double>(_duration) : progress * static_cast<double>(_duration));
}

void Repeat::updateElapsed(double time) {
    Node* target = _target;
    double length = _inner->getDuration();
    bool atEnd = time + TIME_TOLERANCE >= static_cast<double>(_duration);
    while (_target && _completed < _times) {
        if (!_innerStarted) {
            _inner->startWithTarget(target);
            _innerStarted = true;
        }
        // With a length of 0.5 and time 1.2, two rounds finish and the third gets 0.2.
        double local = time - static_cast<double>(_completed) * length;
        // At the end of the whole action, the remaining rounds all finish whatever the rounding.
        if (atEnd || local + TIME_TOLERANCE >= length) {
            finishChild(_inner);
            // The child may have stopped this action, and stop() has then already dealt with the
            // child.
            if (!_target) return;
            _inner->stop();
            _innerStarted = false;
            ++_completed;
            continue;
        }
        static_cast<ActionInterval*>(_inner)->updateElapsed(std::max(0.0, local));
        return;
    }
}

}  // namespace engine
