/*
 * Starts all children at once and feeds them the same elapsed time, with a flag for each child
 * that is done. A child past its own length is brought to its end, flagged and stopped, while
 * longer ones go on. Stopping the whole action stops those still running.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/base/Log.h"

namespace engine {

Spawn* Spawn::create(const Vector<FiniteTimeAction*>& actions) { return createWithActions(actions.snapshot()); }

Spawn* Spawn::createWithActions(const std::vector<FiniteTimeAction*>& actions) {
    return engine::finishCreate(new Spawn(), &Spawn::initWithActions, actions);
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        _actions.pushBack(action);
        longest = std::max(longest, action->getDuration());
    }
    if (_actions.empty()) {
        log("Spawn: no actions");
        return false;
    }
    _finished.assign(_actions.size(), false);
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Clearing the flags lets the same action be started again.
    _finished.assign(_actions.size(), false);
    for (FiniteTimeAction* action : _actions) action->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < _actions.size(); ++i) {
        // A finished child was already stopped, so it is left alone here.
        if (!_finished[i] && _actions[i]->getTarget()) _actions[i]->stop();
        _finished[i] = true;
    }
    ActionInterval::stop();
}

void Spawn::update(float progress) {
    updateElapsed(progress >= 1.0f ? static_cast<double>(_duration) : progress * static_cast<double>(_duration));
}

void Spawn::updateElapsed(double time) {
    bool atEnd = time + TIME_TOLERANCE >= static_cast<double>(_duration);
    for (size_t i = 0; i < _actions.size() && _target; ++i) {
        if (_finished[i]) continue;
        FiniteTimeAction* child = _actions[i];
        auto* interval = dynamic_cast<ActionInterval*>(child);
        double length = child->getDuration();
        // With lengths 0.5 and 1, time 0.6 ends the first at exactly 0.5 and gives the second 0.6.
        if (atEnd || time + TIME_TOLERANCE >= length) {
            if (interval) {
                interval->updateElapsed(length);
            } else {
                child->update(1.0f);
            }
            // The child's update may have stopped this action, whose stop() has then handled every
            // child.
            if (!_target) return;
            _finished[i] = true;
            child->stop();
        } else if (interval) {
            // A child that is not an interval gets no update until it is due.
            interval->updateElapsed(time);
        }
    }
}

}  // namespace engine
