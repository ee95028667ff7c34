#pragma once
// A circle of a radius in points, centred at the offset from the body's origin.

#include "engine/physics/PhysicsShape.h"

namespace engine {

class PhysicsShapeCircle : public PhysicsShape {
public:
    // Null (and a log line) for a radius that is not positive.
    static PhysicsShapeCircle* create(float radius, const PhysicsMaterial& material = PhysicsMaterial(),
                                      const Vec2& offset = Vec2::ZERO);

    float getRadius() const { return _radius; }

protected:
    PhysicsShapeCircle(float radius, const PhysicsMaterial& material, const Vec2& offset)
        : PhysicsShape(Type::CIRCLE, material, offset), _radius(radius) {}
    std::unique_ptr<b2Shape> createB2Shape() const override;

private:
    float _radius;
};

}  // namespace engine
