/*
 * Forwards start, stop and progress to a retained inner action, bending the progress through
 * ease() on the way.
 */
#include "engine/actions/ActionEase.h"

#include "engine/base/Log.h"

namespace engine {

ActionEase::~ActionEase() {
    if (_inner) _inner->releaseRef();
}

bool ActionEase::initWithAction(ActionInterval* action, float rate) {
    if (!action) {
        log("Ease: no action to ease");
        return false;
    }
    _inner = action;
    _inner->retainRef();
    _rate = rate;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    // An inner action that has already lost its target is not stopped twice.
    if (_inner->getTarget()) _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float progress) {
    // The end bypasses ease(), so rounding in a curve cannot shift it.
    _inner->update(progress >= 1.0f ? 1.0f : ease(progress));
}

}  // namespace engine
