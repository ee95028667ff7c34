#pragma once
// What a post-solve listener sees of a contact that was resolved during the step: the mixed
// restitution and friction.

namespace engine {

class PhysicsContactPostSolve {
public:
    PhysicsContactPostSolve(float restitution, float friction) : _restitution(restitution), _friction(friction) {}

    float getRestitution() const { return _restitution; }
    float getFriction() const { return _friction; }

private:
    float _restitution;
    float _friction;
};

}  // namespace engine
