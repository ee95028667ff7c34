#pragma once
// What a pre-solve listener sees of a contact that was resolved during the step: the mixed
// restitution and friction. Returning false from onContactPreSolve, or calling ignore(), turns
// the contact's response off for the next step.

namespace engine {

class PhysicsContactPreSolve {
public:
    PhysicsContactPreSolve(float restitution, float friction) : _restitution(restitution), _friction(friction) {}

    float getRestitution() const { return _restitution; }
    float getFriction() const { return _friction; }
    void ignore() { _ignored = true; }
    bool isIgnored() const { return _ignored; }

private:
    float _restitution;
    float _friction;
    bool _ignored = false;
};

}  // namespace engine
