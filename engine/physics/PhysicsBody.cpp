/*
 * Keeps a body's settings and mirrors them into a Box2D body while one exists. Setters store the
 * value first and then forward it, so they work before the body enters a world; createB2Body
 * replays the stored state onto a fresh Box2D body, and destroyFixtures cuts the links again. Node
 * hooks lead to the world's addBody and removeBody. Whatever changes shapes, type, rotation lock
 * or mass ends in updateMass, because Box2D derives mass from the densities and would otherwise
 * drop an explicit one.
 */
#include "engine/physics/PhysicsBody.h"

#include <box2d/box2d.h>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsShapeBox.h"
#include "engine/physics/PhysicsShapeCircle.h"
#include "engine/physics/PhysicsShapeEdgeBox.h"
#include "engine/physics/PhysicsShapeEdgeSegment.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Lengths and linear velocities are divided by this on the way into Box2D and multiplied on the
// way out; angular velocity passes unscaled.
constexpr float kScale = PhysicsWorld::POINTS_PER_METRE;

// A null shape from a factory passes through as a null body, so a bad size never yields an empty
// body.
PhysicsBody* withShape(PhysicsShape* shape) {
    if (!shape) return nullptr;
    PhysicsBody* body = PhysicsBody::create();
    body->addShape(shape);
    return body;
}
}  // namespace

PhysicsBody* PhysicsBody::create() {
    auto* body = new PhysicsBody();
    body->autoreleaseRef();
    return body;
}

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset) {
    return withShape(PhysicsShapeCircle::create(radius, material, offset));
}

PhysicsBody* PhysicsBody::createBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    return withShape(PhysicsShapeBox::create(size, material, offset));
}

PhysicsBody* PhysicsBody::createEdgeSegment(const Vec2& a, const Vec2& b, const PhysicsMaterial& material) {
    return withShape(PhysicsShapeEdgeSegment::create(a, b, material));
}

PhysicsBody* PhysicsBody::createEdgeBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset) {
    return withShape(PhysicsShapeEdgeBox::create(size, material, offset));
}

PhysicsBody::~PhysicsBody() {
    // A shape retained elsewhere can outlive the body; clearing the back pointer keeps its setters
    // from calling into a destroyed owner.
    for (PhysicsShape* shape : _shapes) shape->_body = nullptr;
}

PhysicsShape* PhysicsBody::addShape(PhysicsShape* shape) {
    if (!shape) {
        log("PhysicsBody: addShape without a shape");
        return nullptr;
    }
    // Adding the same shape twice changes nothing; a second entry would get a second fixture and
    // count its mass twice.
    if (shape->_body == this) return shape;
    if (shape->_body) {
        log("PhysicsBody: the shape already belongs to another body");
        return nullptr;
    }
    _shapes.pushBack(shape);
    shape->_body = this;
    // Outside a world the shape just waits in the list, and createB2Body builds its fixture later.
    if (_b2Body) {
        createFixture(shape);
        updateMass();
    }
    return shape;
}

void PhysicsBody::removeFromWorld() {
    if (_world) _world->removeBody(this);
}

void PhysicsBody::setDynamic(bool dynamic) {
    if (dynamic == _dynamic) return;
    _dynamic = dynamic;
    _velocity = Vec2::ZERO;
    _angularVelocity = 0.0f;
    _hasTarget = false;
    if (!_b2Body) return;
    // Not dynamic means kinematic in Box2D: forces and contacts don't move it, yet it can still be
    // driven by a velocity. The type change resets the mass data, hence the updateMass below.
    _b2Body->SetType(dynamic ? b2_dynamicBody : b2_kinematicBody);
    _b2Body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    _b2Body->SetAngularVelocity(0.0f);
    updateMass();
}

void PhysicsBody::setMass(float mass) {
    // Written as a negation so that NaN is rejected along with zero and negatives.
    if (!(mass > 0.0f)) {
        log("PhysicsBody: mass %f is not positive", static_cast<double>(mass));
        return;
    }
    _mass = mass;
    updateMass();
}

// An explicit mass wins, then Box2D's own figure. Box2D reports zero for a body that is not
// dynamic, so there, and outside a world, the mass is summed from the shapes' geometry and
// densities.
float PhysicsBody::getMass() const {
    if (_mass > 0.0f) return _mass;
    if (_b2Body && _dynamic) return _b2Body->GetMass();
    float mass = 0.0f;
    for (PhysicsShape* shape : _shapes) {
        b2MassData data;
        shape->createB2Shape()->ComputeMass(&data, shape->getDensity());
        mass += data.mass;
    }
    return mass;
}

void PhysicsBody::setRotationEnable(bool enable) {
    _rotationEnabled = enable;
    if (!_b2Body) return;
    _b2Body->SetFixedRotation(!enable);
    updateMass();  // Box2D recomputes the mass from the densities here
}

void PhysicsBody::setGravityEnable(bool enable) {
    _gravityEnabled = enable;
    if (_b2Body) _b2Body->SetGravityScale(enable ? 1.0f : 0.0f);
}

void PhysicsBody::setVelocity(const Vec2& velocity) {
    _velocity = velocity;
    if (_b2Body) _b2Body->SetLinearVelocity(b2Vec2(velocity.x / kScale, velocity.y / kScale));
}

Vec2 PhysicsBody::getVelocity() const {
    if (!_b2Body) return _velocity;
    b2Vec2 v = _b2Body->GetLinearVelocity();
    return Vec2(v.x * kScale, v.y * kScale);
}

void PhysicsBody::setAngularVelocity(float radiansPerSecond) {
    _angularVelocity = radiansPerSecond;
    if (_b2Body) _b2Body->SetAngularVelocity(radiansPerSecond);
}

float PhysicsBody::getAngularVelocity() const { return _b2Body ? _b2Body->GetAngularVelocity() : _angularVelocity; }

void PhysicsBody::setVelocityLimit(float limit) {
    if (!(limit >= 0.0f)) {
        log("PhysicsBody: velocity limit %f is negative", static_cast<double>(limit));
        return;
    }
    // Only stored here; nothing is passed to Box2D. Zero is accepted, NaN and negatives are not.
    _velocityLimit = limit;
}

void PhysicsBody::setCategoryBitmask(int bitmask) {
    _categoryBitmask = bitmask;
    // Reaches the shapes present now; one added later keeps its own mask.
    for (PhysicsShape* shape : _shapes) shape->setCategoryBitmask(bitmask);
}

void PhysicsBody::setCollisionBitmask(int bitmask) {
    _collisionBitmask = bitmask;
    for (PhysicsShape* shape : _shapes) shape->setCollisionBitmask(bitmask);
}

void PhysicsBody::setContactTestBitmask(int bitmask) {
    _contactTestBitmask = bitmask;
    for (PhysicsShape* shape : _shapes) shape->setContactTestBitmask(bitmask);
}

// --- node hooks

void PhysicsBody::attachToNode(Node* node) { _node = node; }

void PhysicsBody::nodeEntered() {
    // A body already in a world stays put, so entering twice doesn't add it twice.
    if (_world || !_node) return;
    Scene* scene = _node->getScene();
    if (PhysicsWorld* world = scene ? scene->getPhysicsWorld() : nullptr) world->addBody(this);
}

void PhysicsBody::nodeExited() { removeFromWorld(); }

void PhysicsBody::detachFromNode() {
    removeFromWorld();
    _node = nullptr;
}

// --- world hooks

void PhysicsBody::createB2Body(b2Body* body) {
    // Must be set first: createFixture and updateMass both work through this pointer.
    _b2Body = body;
    for (PhysicsShape* shape : _shapes) createFixture(shape);
    updateMass();
    if (_dynamic) {
        body->SetLinearVelocity(b2Vec2(_velocity.x / kScale, _velocity.y / kScale));
        body->SetAngularVelocity(_angularVelocity);
    }
}

void PhysicsBody::createFixture(PhysicsShape* shape) {
    std::unique_ptr<b2Shape> geometry = shape->createB2Shape();
    b2FixtureDef def;
    def.shape = geometry.get();
    def.density = shape->getDensity();
    def.friction = shape->getFriction();
    def.restitution = shape->getRestitution();
    def.userData.pointer = reinterpret_cast<uintptr_t>(shape);
    // Box2D clones the geometry, so the local shape may be freed on return. The user data leads
    // from the fixture back to its shape.
    shape->_fixture = _b2Body->CreateFixture(&def);
}

void PhysicsBody::destroyFixtures() {
    for (PhysicsShape* shape : _shapes) {
        // Fixtures are only unlinked here, not destroyed. With the user data zeroed, a fixture
        // that still exists no longer leads to a shape.
        if (shape->_fixture) shape->_fixture->GetUserData().pointer = 0;
        shape->_fixture = nullptr;
    }
    _b2Body = nullptr;
}

// An explicit mass scales the densities' mass data, so the centre stays and the inertia keeps
// its proportion.
void PhysicsBody::updateMass() {
    if (!_b2Body || !_dynamic) return;
    // Start from the densities again, so changed shapes or densities count and an earlier explicit
    // mass leaves no trace.
    _b2Body->ResetMassData();
    if (!(_mass > 0.0f)) return;
    b2MassData data;
    _b2Body->GetMassData(&data);
    // With 2 kg and inertia 3 from the densities and an explicit mass of 6, the ratio is 3 and the
    // inertia becomes 9. Without mass from the densities the ratio is 0, which avoids a division
    // by zero.
    float ratio = data.mass > 0.0f ? _mass / data.mass : 0.0f;
    data.I *= ratio;
    data.mass = _mass;
    _b2Body->SetMassData(&data);
}

}  // namespace engine
