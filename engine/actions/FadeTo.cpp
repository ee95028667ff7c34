/*
 * Blends opacity in a straight line between the value read at start and the one stored at
 * creation.
 */
#include "engine/actions/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new FadeTo();
    action->initWithDuration(duration, opacity);
    action->autoreleaseRef();
    return action;
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    _to = opacity;
    return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getOpacity();
}

void FadeTo::update(float progress) {
    if (!_target) return;
    if (progress >= 1.0f) {
        _target->setOpacity(_to);
        return;
    }
    float value = static_cast<float>(_from) + (static_cast<float>(_to) - static_cast<float>(_from)) * progress;
    // Halfway from 255 to 0 is 127.5, which rounds to 128. The clamp keeps a progress below 0 from
    // wrapping round in the byte cast.
    _target->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)));
}

}  // namespace engine
