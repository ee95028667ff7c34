#include "engine/actions/EaseOut.h"

#include <cmath>

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    auto* ease = new EaseOut();
    if (ease->initWithAction(action, rate)) {
        ease->autoreleaseRef();
        return ease;
    }
    delete ease;
    return nullptr;
}

float EaseOut::ease(float t) const { return std::pow(t, 1.0f / _rate); }

}  // namespace engine
