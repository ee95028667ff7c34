/*
 * Bends progress with a root curve: at rate 2, a quarter of the time gives half the change.
 */
#include "engine/actions/EaseOut.h"

#include <cmath>

#include "engine/base/Create.h"

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return engine::finishCreate(new EaseOut(), &EaseOut::initWithAction, action, rate);
}

float EaseOut::ease(float t) const { return std::pow(t, 1.0f / _rate); }

}  // namespace engine
