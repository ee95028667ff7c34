/*
 * Keeps two end points in points and builds a Box2D edge in metres from them, after refusing ends
 * too near each other for Box2D's tolerance.
 */
#include "engine/physics/PhysicsShapeEdgeSegment.h"

#include <box2d/box2d.h>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsShapeEdgeSegment* PhysicsShapeEdgeSegment::create(const Vec2& a, const Vec2& b, const PhysicsMaterial& material) {
    // b2_linearSlop is in metres, so it is scaled to points first: with Box2D's default of 0.005
    // the ends must be at least 0.16 points apart.
    if (a.distance(b) < PhysicsWorld::POINTS_PER_METRE * b2_linearSlop) {
        log("PhysicsShapeEdgeSegment: the ends (%f, %f) and (%f, %f) are too close", static_cast<double>(a.x),
            static_cast<double>(a.y), static_cast<double>(b.x), static_cast<double>(b.y));
        return nullptr;
    }
    auto* shape = new PhysicsShapeEdgeSegment(a, b, material);
    shape->autoreleaseRef();
    return shape;
}

std::unique_ptr<b2Shape> PhysicsShapeEdgeSegment::createB2Shape() const {
    constexpr float scale = PhysicsWorld::POINTS_PER_METRE;
    auto edge = std::make_unique<b2EdgeShape>();
    edge->SetTwoSided(b2Vec2(_a.x / scale, _a.y / scale), b2Vec2(_b.x / scale, _b.y / scale));
    return edge;
}

}  // namespace engine
