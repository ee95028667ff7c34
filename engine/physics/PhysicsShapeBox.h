#pragma once
// An axis-aligned box (in the body's frame) of a size in points, centred at the offset from the
// body's origin.

#include "engine/base/Size.h"
#include "engine/physics/PhysicsShape.h"

namespace engine {

class PhysicsShapeBox : public PhysicsShape {
public:
    // Null (and a log line) for a size that is not positive.
    static PhysicsShapeBox* create(const Size& size, const PhysicsMaterial& material = PhysicsMaterial(),
                                   const Vec2& offset = Vec2::ZERO);

    const Size& getSize() const { return _size; }

protected:
    PhysicsShapeBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset)
        : PhysicsShape(Type::BOX, material, offset), _size(size) {}
    std::unique_ptr<b2Shape> createB2Shape() const override;

private:
    Size _size;
};

}  // namespace engine
