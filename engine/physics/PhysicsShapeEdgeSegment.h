#pragma once
// A two-sided line segment between two points (relative to the body's origin); it has no area,
// so it adds no mass.

#include "engine/physics/PhysicsShape.h"

namespace engine {

class PhysicsShapeEdgeSegment : public PhysicsShape {
public:
    // Null (and a log line) when the two ends coincide.
    static PhysicsShapeEdgeSegment* create(const Vec2& a, const Vec2& b,
                                           const PhysicsMaterial& material = PhysicsMaterial());

    const Vec2& getPointA() const { return _a; }
    const Vec2& getPointB() const { return _b; }

protected:
    PhysicsShapeEdgeSegment(const Vec2& a, const Vec2& b, const PhysicsMaterial& material)
        : PhysicsShape(Type::EDGESEGMENT, material, Vec2::ZERO), _a(a), _b(b) {}
    std::unique_ptr<b2Shape> createB2Shape() const override;

private:
    Vec2 _a;
    Vec2 _b;
};

}  // namespace engine
