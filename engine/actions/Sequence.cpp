/*
 * Lays children end to end on one timeline and plays them with a cursor. Progress becomes elapsed
 * seconds, and the loop starts, finishes and stops each child the time has passed before giving
 * the current one its local time. The cursor only moves forward until the next start resets it.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
// Brings a finished child to exactly its end.
void finishChild(FiniteTimeAction* child) {
    if (auto* interval = dynamic_cast<ActionInterval*>(child)) {
        interval->updateElapsed(interval->getDuration());
    } else {
        child->update(1.0f);
    }
}
}  // namespace

Sequence* Sequence::create(const Vector<FiniteTimeAction*>& actions) {
    return createWithActions(actions.snapshot());
}

Sequence* Sequence::createWithActions(const std::vector<FiniteTimeAction*>& actions) {
    return engine::finishCreate(new Sequence(), &Sequence::initWithActions, actions);
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    double start = 0.0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        _actions.pushBack(action);
        // Lengths 0.7, 0 and 0.3 give starts 0, 0.7 and 0.7. Skipped nulls add no entry, so both
        // lists share indices.
        _starts.push_back(start);
        start += action->getDuration();
    }
    if (_actions.empty()) {
        log("Sequence: no actions");
        return false;
    }
    return initWithDuration(static_cast<float>(start));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop() {
    // Only the current child can be running: earlier ones were stopped on finishing, later ones
    // are not started.
    if (_current < _actions.size() && _currentStarted) {
        FiniteTimeAction* child = _actions[_current];
        if (child->getTarget()) child->stop();
    }
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float progress) {
    updateElapsed(progress >= 1.0f ? static_cast<double>(_duration) : progress * static_cast<double>(_duration));
}

void Sequence::updateElapsed(double time) {
    Node* target = _target;
    bool atEnd = time + TIME_TOLERANCE >= static_cast<double>(_duration);
    while (_target && _current < _actions.size()) {
        FiniteTimeAction* child = _actions[_current];
        double local = time - _starts[_current];
        double length = child->getDuration();
        if (!_currentStarted) {
            child->startWithTarget(target);
            _currentStarted = true;
        }
        // With those lengths, time 0.8 finishes the first two and gives the third 0.1. At the end
        // all remaining children finish, even if float and double sums differ slightly.
        if (atEnd || local + TIME_TOLERANCE >= length) {
            finishChild(child);
            if (!_target) return;  // stopped from inside the child
            child->stop();
            _currentStarted = false;
            ++_current;
            continue;
        }
        static_cast<ActionInterval*>(child)->updateElapsed(std::max(0.0, local));
        return;
    }
}

}  // namespace engine
