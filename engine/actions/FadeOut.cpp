/*
 * Adds only a factory; the inherited fade runs with end value 0.
 */
#include "engine/actions/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut();
    action->initWithDuration(duration, 0);
    action->autoreleaseRef();
    return action;
}

}  // namespace engine
