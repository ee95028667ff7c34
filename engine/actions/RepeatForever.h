#pragma once
// Runs an interval action again and again until stopped, carrying time over from one round to
// the next (a 0.2 s beat at 60 frames a second keeps a steady 12-frame period).

#include "engine/actions/ActionInterval.h"

namespace engine {

class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;

    ActionInterval* getInnerAction() const { return _inner; }

protected:
    ActionInterval* _inner = nullptr;  // retained
    double _roundStart = 0.0;
};

}  // namespace engine
