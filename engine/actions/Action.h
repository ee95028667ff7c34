#pragma once
// The base of every action: something that changes a node over time, stepped once a frame by
// the action manager.
//
// The manager calls startWithTarget when the action is run, step(dt) once a frame while it is
// not done, and stop when it finishes or is removed. Composite actions drive their inner
// actions through update(progress) instead of step.

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    ~Action() override;

    virtual void startWithTarget(Node* target);
    // Called when the action finishes or is removed; the action forgets its target.
    virtual void stop();
    virtual bool isDone() const;
    // One frame of the action manager.
    virtual void step(float dt);
    // Applies the action at progress in [0, 1]; 1 is exactly the end state.
    virtual void update(float progress);

    Node* getTarget() const { return _target; }
    // The node the action was run on; composites hand it to their inner actions.
    Node* getOriginalTarget() const { return _originalTarget; }

    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action();

    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = INVALID_TAG;
};

}  // namespace engine
