#pragma once
// An action that happens at once: done on its first step.

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;

protected:
    bool _done = false;
};

}  // namespace engine
