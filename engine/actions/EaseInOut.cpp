/*
 * Bends progress through two mirrored power curves.
 */
#include "engine/actions/EaseInOut.h"

#include <cmath>

#include "engine/base/Create.h"

namespace engine {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return engine::finishCreate(new EaseInOut(), &EaseInOut::initWithAction, action, rate);
}

float EaseInOut::ease(float t) const {
    float doubled = t * 2.0f;
    // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; both halves meet at 0.5.
    if (doubled < 1.0f) return 0.5f * std::pow(doubled, _rate);
    return 1.0f - 0.5f * std::pow(2.0f - doubled, _rate);
}

}  // namespace engine
