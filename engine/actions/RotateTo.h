#pragma once
// Turns the node from its rotation at the start to an angle in degrees, the plain way (no
// wrapping to the short way round: a rotation to 1000 turns through 1000 - start degrees).

#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    float _end = 0.0f;
    float _start = 0.0f;
};

}  // namespace engine
