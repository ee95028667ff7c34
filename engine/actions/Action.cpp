/*
 * Supplies neutral defaults: an action that is already done and changes nothing, with start and
 * stop setting and clearing both targets.
 */
#include "engine/actions/Action.h"

namespace engine {

Action::Action() = default;
Action::~Action() = default;

void Action::startWithTarget(Node* target) {
    _target = target;
    _originalTarget = target;
}

void Action::stop() {
    _target = nullptr;
    _originalTarget = nullptr;
}

bool Action::isDone() const { return true; }

void Action::step(float) {}

void Action::update(float) {}

}  // namespace engine
