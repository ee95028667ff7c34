/*
 * Adds only a factory; the inherited fade runs with end value 255.
 */
#include "engine/actions/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    action->initWithDuration(duration, 255);
    action->autoreleaseRef();
    return action;
}

}  // namespace engine
