#pragma once
// Calls a function, once per run.

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    std::function<void()> _function;
    bool _called = false;
};

}  // namespace engine
