#pragma once
// Turns the node by an angle in degrees (clockwise). Delta-based like MoveBy.

#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    float _delta = 0.0f;
    float _start = 0.0f;
    float _previous = 0.0f;
};

}  // namespace engine
