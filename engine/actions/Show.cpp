/*
 * Turns the node's visibility on at update, and does nothing without a target.
 */
#include "engine/actions/Show.h"

#include "engine/core/Node.h"

namespace engine {

Show* Show::create() {
    auto* action = new Show();
    action->autoreleaseRef();
    return action;
}

void Show::update(float) {
    if (_target) _target->setVisible(true);
}

}  // namespace engine
