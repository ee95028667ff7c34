#pragma once
// A shape of a physics body: geometry in points relative to the body's origin (the node's
// position), a material, and its own category / collision / contact-test bit masks.
//
// Two shapes collide when each one's category meets the other's collision mask; their contact is
// reported when each one's category meets the other's contact-test mask, whether or not they
// collide. Defaults: category and collision all bits, contact-test none.

#include <cstdint>
#include <memory>

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"
#include "engine/physics/PhysicsMaterial.h"

class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsBody;

class PhysicsShape : public Ref {
public:
    enum class Type { CIRCLE, BOX, EDGESEGMENT, EDGEBOX };

    ~PhysicsShape() override;

    Type getType() const { return _type; }
    // Null once the body is gone.
    PhysicsBody* getBody() const { return _body; }
    const Vec2& getOffset() const { return _offset; }

    const PhysicsMaterial& getMaterial() const { return _material; }
    void setMaterial(const PhysicsMaterial& material);
    float getDensity() const { return _material.density; }
    void setDensity(float density);
    float getRestitution() const { return _material.restitution; }
    void setRestitution(float restitution);
    float getFriction() const { return _material.friction; }
    void setFriction(float friction);

    int getCategoryBitmask() const { return _categoryBitmask; }
    void setCategoryBitmask(int bitmask);
    int getCollisionBitmask() const { return _collisionBitmask; }
    void setCollisionBitmask(int bitmask);
    int getContactTestBitmask() const { return _contactTestBitmask; }
    void setContactTestBitmask(int bitmask);

    // The mask rules above, for this shape against another.
    bool collidesWith(const PhysicsShape& other) const;
    bool reportsWith(const PhysicsShape& other) const;

    // Creation order, unique per process; orders contact events.
    uint64_t getId() const { return _id; }

protected:
    PhysicsShape(Type type, const PhysicsMaterial& material, const Vec2& offset);

    // The Box2D geometry in metres, relative to the body's origin.
    virtual std::unique_ptr<b2Shape> createB2Shape() const = 0;

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;

    void refilter();

    Type _type;
    PhysicsMaterial _material;
    Vec2 _offset;
    int _categoryBitmask = -1;
    int _collisionBitmask = -1;
    int _contactTestBitmask = 0;
    uint64_t _id;
    PhysicsBody* _body = nullptr;  // the owner; it retains this shape
    b2Fixture* _fixture = nullptr;  // while the body is in a world
};

}  // namespace engine
