/*
 * Turns a checked size in points into a Box2D polygon in metres, built afresh on each
 * createB2Shape() call.
 */
#include "engine/physics/PhysicsShapeBox.h"

#include <box2d/box2d.h>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsShapeBox* PhysicsShapeBox::create(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    // Written as a negated test so that a NaN side is refused too.
    if (!(size.width > 0.0f) || !(size.height > 0.0f)) {
        log("PhysicsShapeBox: size %f x %f is not positive", static_cast<double>(size.width),
            static_cast<double>(size.height));
        return nullptr;
    }
    auto* shape = new PhysicsShapeBox(size, material, offset);
    shape->autoreleaseRef();
    return shape;
}

std::unique_ptr<b2Shape> PhysicsShapeBox::createB2Shape() const {
    constexpr float scale = PhysicsWorld::POINTS_PER_METRE;
    auto box = std::make_unique<b2PolygonShape>();
    // SetAsBox takes half extents: 64 x 32 points gives 1 x 0.5 m.
    box->SetAsBox(_size.width / 2.0f / scale, _size.height / 2.0f / scale,
                  b2Vec2(getOffset().x / scale, getOffset().y / scale), 0.0f);
    return box;
}

}  // namespace engine
