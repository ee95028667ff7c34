/*
 * Checks a radius in points, then hands Box2D a circle in metres with its centre moved by the
 * offset.
 */
#include "engine/physics/PhysicsShapeCircle.h"

#include <box2d/box2d.h>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsShapeCircle* PhysicsShapeCircle::create(float radius, const PhysicsMaterial& material, const Vec2& offset) {
    // The negated test also refuses NaN, which radius <= 0 would let through.
    if (!(radius > 0.0f)) {
        log("PhysicsShapeCircle: radius %f is not positive", static_cast<double>(radius));
        return nullptr;
    }
    auto* shape = new PhysicsShapeCircle(radius, material, offset);
    shape->autoreleaseRef();
    return shape;
}

std::unique_ptr<b2Shape> PhysicsShapeCircle::createB2Shape() const {
    auto circle = std::make_unique<b2CircleShape>();
    // A radius of 48 points becomes 1.5 m.
    circle->m_radius = _radius / PhysicsWorld::POINTS_PER_METRE;
    circle->m_p.Set(getOffset().x / PhysicsWorld::POINTS_PER_METRE, getOffset().y / PhysicsWorld::POINTS_PER_METRE);
    return circle;
}

}  // namespace engine
