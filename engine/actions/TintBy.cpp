/*
 * Computes each channel afresh from the colour read at start, so colour changes made elsewhere
 * meanwhile are overwritten.
 */
#include "engine/actions/TintBy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {

namespace {
uint8_t shift(uint8_t from, int16_t delta, float progress) {
    long value = std::lround(static_cast<float>(from) + static_cast<float>(delta) * progress);
    // Clamping comes before the byte cast, which would wrap: 250 plus half of 20 is 260 and
    // becomes 255.
    return static_cast<uint8_t>(std::clamp(value, 0L, 255L));
}
}  // namespace

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    auto* action = new TintBy();
    action->initWithDuration(duration);
    action->_deltaR = deltaRed;
    action->_deltaG = deltaGreen;
    action->_deltaB = deltaBlue;
    action->autoreleaseRef();
    return action;
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintBy::update(float progress) {
    if (!_target) return;
    // The cap stops a progress above 1 from adding more than the full delta.
    float p = std::min(progress, 1.0f);
    _target->setColor(Color3B(shift(_from.r, _deltaR, p), shift(_from.g, _deltaG, p), shift(_from.b, _deltaB, p)));
}

}  // namespace engine
