#pragma once
// The outline of a box (a closed loop of four edges) of a size in points, centred at the offset
// from the body's origin; a container for other bodies. It has no area, so it adds no mass.

#include "engine/base/Size.h"
#include "engine/physics/PhysicsShape.h"

namespace engine {

class PhysicsShapeEdgeBox : public PhysicsShape {
public:
    // Null (and a log line) for a size that is not positive.
    static PhysicsShapeEdgeBox* create(const Size& size, const PhysicsMaterial& material = PhysicsMaterial(),
                                       const Vec2& offset = Vec2::ZERO);

    const Size& getSize() const { return _size; }

protected:
    PhysicsShapeEdgeBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset)
        : PhysicsShape(Type::EDGEBOX, material, offset), _size(size) {}
    std::unique_ptr<b2Shape> createB2Shape() const override;

private:
    Size _size;
};

}  // namespace engine
