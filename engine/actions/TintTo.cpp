/*
 * Blends each channel between the colour read at start and a fixed end colour, overwriting colour
 * set elsewhere meanwhile.
 */
#include "engine/actions/TintTo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {

namespace {
uint8_t mix(uint8_t from, uint8_t to, float progress) {
    // The subtraction is done in floats, so a falling channel works too. From 100 to 201, halfway
    // is 150.5, which rounds to 151.
    float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * progress;
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}
}  // namespace

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* action = new TintTo();
    action->initWithDuration(duration);
    action->_to = color;
    action->autoreleaseRef();
    return action;
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float progress) {
    if (!_target) return;
    if (progress >= 1.0f) {
        // The end colour is set as a whole, and a progress above 1 cannot overshoot it.
        _target->setColor(_to);
        return;
    }
    _target->setColor(Color3B(mix(_from.r, _to.r, progress), mix(_from.g, _to.g, progress),
                              mix(_from.b, _to.b, progress)));
}

}  // namespace engine
