/*
 * Turns the node's visibility off on update, and does nothing without a target.
 */
#include "engine/actions/Hide.h"

#include "engine/core/Node.h"

namespace engine {

Hide* Hide::create() {
    auto* action = new Hide();
    action->autoreleaseRef();
    return action;
}

void Hide::update(float) {
    if (_target) _target->setVisible(false);
}

}  // namespace engine
