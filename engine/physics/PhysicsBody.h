#pragma once
// A rigid body attached to a node (Node::setPhysicsBody). It sits at the node's position (in
// world space) and turns with the node's rotation; its shapes are placed relative to that point
// and are not scaled with the node.
//
// The body is in its scene's physics world while its node is in the running scene: it enters
// the world when the node enters (or when attached to a running node) and leaves it when the node
// exits; its settings are kept across. A dynamic body is moved by the simulation and moves its
// node; any body follows its node when the node (or an ancestor) is moved or rotated by code or
// actions (see PhysicsWorld). A body that is not dynamic never moves by itself.
//
// Units: points, points per second, degrees for rotations; the angular velocity is in radians per
// second, anticlockwise positive (Box2D's sense). Masses are Box2D kilograms.

#include <cstdint>
#include <limits>

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"
#include "engine/physics/PhysicsMaterial.h"

class b2Body;

namespace engine {

class Node;
class PhysicsShape;
class PhysicsWorld;

class PhysicsBody : public Ref {
public:
    // A body without shapes.
    static PhysicsBody* create();
    // Bodies with one shape; null (and a log line) for a bad size.
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = PhysicsMaterial(),
                                     const Vec2& offset = Vec2::ZERO);
    static PhysicsBody* createBox(const Size& size, const PhysicsMaterial& material = PhysicsMaterial(),
                                  const Vec2& offset = Vec2::ZERO);
    static PhysicsBody* createEdgeSegment(const Vec2& a, const Vec2& b,
                                          const PhysicsMaterial& material = PhysicsMaterial());
    static PhysicsBody* createEdgeBox(const Size& size, const PhysicsMaterial& material = PhysicsMaterial(),
                                      const Vec2& offset = Vec2::ZERO);
    ~PhysicsBody() override;

    // Retains the shape; a shape belongs to one body. Returns the shape, null when refused.
    PhysicsShape* addShape(PhysicsShape* shape);
    const Vector<PhysicsShape*>& getShapes() const { return _shapes; }

    Node* getNode() const { return _node; }
    // The world the body is in, null when in none.
    PhysicsWorld* getWorld() const { return _world; }
    // Takes the body out of its world; it stays attached to its node and returns to a world when
    // the node enters a running scene again. Its contacts end without a separate event.
    void removeFromWorld();

    // Dynamic (default) or static; may change at run time. Switching zeroes the velocity.
    void setDynamic(bool dynamic);
    bool isDynamic() const { return _dynamic; }

    // An explicit mass overrides the one from the shapes' densities (which keep their ratios).
    void setMass(float mass);
    float getMass() const;

    void setRotationEnable(bool enable);
    bool isRotationEnabled() const { return _rotationEnabled; }
    void setGravityEnable(bool enable);
    bool isGravityEnabled() const { return _gravityEnabled; }

    void setVelocity(const Vec2& velocity);
    Vec2 getVelocity() const;
    void setAngularVelocity(float radiansPerSecond);
    float getAngularVelocity() const;
    // The greatest speed the simulation lets the body reach (points per second; default none).
    void setVelocityLimit(float limit);
    float getVelocityLimit() const { return _velocityLimit; }

    // Set on every shape of the body; the getters return the last value set here.
    void setCategoryBitmask(int bitmask);
    int getCategoryBitmask() const { return _categoryBitmask; }
    void setCollisionBitmask(int bitmask);
    int getCollisionBitmask() const { return _collisionBitmask; }
    void setContactTestBitmask(int bitmask);
    int getContactTestBitmask() const { return _contactTestBitmask; }

    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }

private:
    friend class Node;
    friend class PhysicsShape;
    friend class PhysicsWorld;

    PhysicsBody() = default;

    // Called by the node.
    void attachToNode(Node* node);
    void nodeEntered();
    void nodeExited();
    void detachFromNode();

    // Called by the world.
    void createB2Body(b2Body* body);  // fixtures, mass, velocities on a fresh Box2D body
    void createFixture(PhysicsShape* shape);
    void destroyFixtures();
    void updateMass();

    Vector<PhysicsShape*> _shapes;
    Node* _node = nullptr;           // not retained: the node retains the body
    PhysicsWorld* _world = nullptr;
    b2Body* _b2Body = nullptr;

    bool _dynamic = true;
    float _mass = 0.0f;  // 0: from the densities
    bool _rotationEnabled = true;
    bool _gravityEnabled = true;
    Vec2 _velocity;
    float _angularVelocity = 0.0f;
    float _velocityLimit = std::numeric_limits<float>::infinity();
    int _categoryBitmask = -1;
    int _collisionBitmask = -1;
    int _contactTestBitmask = 0;
    int _tag = 0;

    // The node's world position and rotation when the body last matched it.
    Vec2 _syncedPosition;
    float _syncedRotation = 0.0f;
    // For a body that is not dynamic: where the node wants it at the end of the current step.
    bool _hasTarget = false;
    Vec2 _targetPosition;
    float _targetRotation = 0.0f;
};

}  // namespace engine
