/*
 * Lets the inherited timing run to its end while update() leaves the node alone.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    action->initWithDuration(duration);
    action->autoreleaseRef();
    return action;
}

void DelayTime::update(float) {}

}  // namespace engine
