#pragma once
// Runs an action a number of times back to back; each round restarts it from the node's state
// at that moment.

#include "engine/actions/ActionInterval.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    void updateElapsed(double time) override;

    FiniteTimeAction* getInnerAction() const { return _inner; }

protected:
    FiniteTimeAction* _inner = nullptr;  // retained
    unsigned int _times = 1;
    unsigned int _completed = 0;
    bool _innerStarted = false;
};

}  // namespace engine
