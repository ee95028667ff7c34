#include "engine/actions/EaseIn.h"

#include <cmath>

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    auto* ease = new EaseIn();
    if (ease->initWithAction(action, rate)) {
        ease->autoreleaseRef();
        return ease;
    }
    delete ease;
    return nullptr;
}

float EaseIn::ease(float t) const { return std::pow(t, _rate); }

}  // namespace engine
