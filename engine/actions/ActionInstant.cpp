/*
 * Sets the done flag before update(1) runs, so code called from there already sees isDone() true.
 */
#include "engine/actions/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

bool ActionInstant::isDone() const { return _done; }

void ActionInstant::step(float) {
    _done = true;
    update(1.0f);
}

}  // namespace engine
