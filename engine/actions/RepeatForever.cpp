/*
 * Drives a retained child from its own clock, bypassing progress because there is no total length.
 * Each step finishes the rounds that have passed, restarts the child and hands it the time left
 * over.
 */
#include "engine/actions/RepeatForever.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: no action to repeat");
        return nullptr;
    }
    auto* repeat = new RepeatForever();
    repeat->_inner = action;
    action->retainRef();
    repeat->autoreleaseRef();
    return repeat;
}

RepeatForever::~RepeatForever() {
    if (_inner) _inner->releaseRef();
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _roundStart = 0.0;
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (_inner->getTarget()) _inner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    // The first step counts as time 0, so its dt is ignored.
    if (_firstTick) {
        _firstTick = false;
        _elapsed = 0.0;
    } else {
        _elapsed += dt;
    }
    Node* target = _target;
    double length = _inner->getDuration();
    // The loop below would never end with a length of 0.
    if (length <= 0.0) {
        // A zero-length round runs once per frame.
        _inner->updateElapsed(0.0);
        if (!_target) return;
        _inner->stop();
        _inner->startWithTarget(target);
        return;
    }
    while (_target) {
        double local = _elapsed - _roundStart;
        if (local + TIME_TOLERANCE >= length) {
            _inner->updateElapsed(length);
            if (!_target) return;
            _inner->stop();
            // Advancing by the length, not to the current time, keeps the remainder: at 0.5 with a
            // length of 0.2, the third round begins at 0.4 and gets 0.1.
            _roundStart += length;
            _inner->startWithTarget(target);
            continue;
        }
        _inner->updateElapsed(std::max(0.0, local));
        return;
    }
}

}  // namespace engine
