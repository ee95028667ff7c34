#pragma once
// An action that runs over its duration.
//
// Timing: the first step after the start counts no time; each later step adds dt. Time is kept
// in double and compared with a tolerance of 1e-6 s, so n steps of 1/60 s reach exactly n/60 s.
// The action is done on the first step at which its elapsed time reaches the duration, and that
// step calls update(1) — exactly the end value. A zero-length action completes on its first step.

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    static constexpr double TIME_TOLERANCE = 1e-6;

    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;

    // Applies the action at a time in [0, duration] since its start. By default update(time /
    // duration), with exactly 1 from duration - 1e-6 on; composites override it to keep the time
    // in double all the way down.
    virtual void updateElapsed(double time);

    double getElapsed() const { return _elapsed; }

protected:
    bool initWithDuration(float duration);

    double _elapsed = 0.0;
    bool _firstTick = true;
};

}  // namespace engine
