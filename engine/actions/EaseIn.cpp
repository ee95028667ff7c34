/*
 * Raises progress to the power of the rate: at rate 2, t = 0.5 gives 0.25.
 */
#include "engine/actions/EaseIn.h"

#include <cmath>

#include "engine/base/Create.h"

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return engine::finishCreate(new EaseIn(), &EaseIn::initWithAction, action, rate);
}

float EaseIn::ease(float t) const { return std::pow(t, _rate); }

}  // namespace engine
