#pragma once
// Surface and mass properties of a shape. Density is in Box2D's units (kg per square metre, see
// PhysicsWorld::POINTS_PER_METRE); restitution and friction are Box2D's coefficients.

namespace engine {

struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;

    constexpr PhysicsMaterial() = default;
    constexpr PhysicsMaterial(float density_, float restitution_, float friction_)
        : density(density_), restitution(restitution_), friction(friction_) {}
};

}  // namespace engine
