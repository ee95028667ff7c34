#pragma once
// Changes the node's opacity from its value at the start to a value; ends exactly on it.
// Intermediate values are rounded to the nearest integer.

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    bool initWithDuration(float duration, uint8_t opacity);

    uint8_t _to = 255;
    uint8_t _from = 255;
};

}  // namespace engine
