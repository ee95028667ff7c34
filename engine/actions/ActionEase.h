#pragma once
// The base of the easings: runs an inner interval action over the same duration with its progress
// reshaped by ease(t). ease(0) = 0 and ease(1) = 1, so the end value stays exact.

#include "engine/actions/ActionInterval.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

    ActionInterval* getInnerAction() const { return _inner; }
    float getRate() const { return _rate; }
    virtual float ease(float t) const = 0;

protected:
    bool initWithAction(ActionInterval* action, float rate);

    ActionInterval* _inner = nullptr;  // retained
    float _rate = 1.0f;
};

}  // namespace engine
