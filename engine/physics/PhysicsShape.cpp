/*
 * Holds a shape's material and masks and passes changes on to its Box2D fixture when there is one.
 * Without a fixture the values simply wait: the body reads the material when it creates one.
 * Density also goes through the owning body, since it alters the mass.
 */
#include "engine/physics/PhysicsShape.h"

#include <box2d/box2d.h>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

namespace {
// The first shape gets 1, the next 2; numbers are not reused.
uint64_t nextShapeId = 1;
}

PhysicsShape::PhysicsShape(Type type, const PhysicsMaterial& material, const Vec2& offset)
    : _type(type), _material(material), _offset(offset), _id(nextShapeId++) {}

PhysicsShape::~PhysicsShape() = default;

void PhysicsShape::setMaterial(const PhysicsMaterial& material) {
    // A negative density is refused on its own; restitution and friction are still applied.
    setDensity(material.density);
    setRestitution(material.restitution);
    setFriction(material.friction);
}

void PhysicsShape::setDensity(float density) {
    if (density < 0.0f) {
        log("PhysicsShape: density %f is negative; kept %f", static_cast<double>(density),
            static_cast<double>(_material.density));
        return;
    }
    _material.density = density;
    // The fixture comes before updateMass, which has Box2D sum the fixtures' densities; SetDensity
    // alone leaves the body's mass as it was.
    if (_fixture) _fixture->SetDensity(density);
    if (_body) _body->updateMass();
}

void PhysicsShape::setRestitution(float restitution) {
    _material.restitution = restitution;
    if (_fixture) _fixture->SetRestitution(restitution);
}

void PhysicsShape::setFriction(float friction) {
    _material.friction = friction;
    if (_fixture) _fixture->SetFriction(friction);
}

void PhysicsShape::setCategoryBitmask(int bitmask) {
    _categoryBitmask = bitmask;
    refilter();
}

void PhysicsShape::setCollisionBitmask(int bitmask) {
    _collisionBitmask = bitmask;
    refilter();
}

void PhysicsShape::setContactTestBitmask(int bitmask) {
    _contactTestBitmask = bitmask;
    refilter();
}

bool PhysicsShape::collidesWith(const PhysicsShape& other) const {
    // Both directions must agree. Category 1 with mask 2 meets category 2 with mask 1: 1 & 1 and 2
    // & 2 are non-zero, so they collide. Change the second mask to 4 and 1 & 4 is 0, so they
    // don't.
    return (_categoryBitmask & other._collisionBitmask) != 0 && (other._categoryBitmask & _collisionBitmask) != 0;
}

bool PhysicsShape::reportsWith(const PhysicsShape& other) const {
    // A contact-test mask left at 0 on either shape silences the pair.
    return (_categoryBitmask & other._contactTestBitmask) != 0 && (other._categoryBitmask & _contactTestBitmask) != 0;
}

// Box2D asks the world's filter again for every pair of this fixture.
void PhysicsShape::refilter() {
    if (_fixture) _fixture->Refilter();
}

}  // namespace engine
