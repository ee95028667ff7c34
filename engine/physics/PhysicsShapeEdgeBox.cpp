/*
 * Checks a size in points and builds its outline as a Box2D chain loop in metres, so the resulting
 * shape has four children, one for each side.
 */
#include "engine/physics/PhysicsShapeEdgeBox.h"

#include <box2d/box2d.h>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsShapeEdgeBox* PhysicsShapeEdgeBox::create(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    // The negated comparisons refuse NaN as well as zero and negative sides.
    if (!(size.width > 0.0f) || !(size.height > 0.0f)) {
        log("PhysicsShapeEdgeBox: size %f x %f is not positive", static_cast<double>(size.width),
            static_cast<double>(size.height));
        return nullptr;
    }
    auto* shape = new PhysicsShapeEdgeBox(size, material, offset);
    shape->autoreleaseRef();
    return shape;
}

std::unique_ptr<b2Shape> PhysicsShapeEdgeBox::createB2Shape() const {
    constexpr float scale = PhysicsWorld::POINTS_PER_METRE;
    float x = getOffset().x / scale, y = getOffset().y / scale;
    float w = _size.width / 2.0f / scale, h = _size.height / 2.0f / scale;
    const b2Vec2 corners[4] = {{x - w, y - h}, {x + w, y - h}, {x + w, y + h}, {x - w, y + h}};
    auto loop = std::make_unique<b2ChainShape>();
    // CreateLoop copies the corners and adds the closing edge from the last to the first itself.
    loop->CreateLoop(corners, 4);
    return loop;
}

}  // namespace engine
