#pragma once
// The physics world of a scene, on Box2D. Positions are in points; inside, Box2D works in metres
// at POINTS_PER_METRE points to the metre (so the default gravity of 98 points/s² is 3.06 m/s²).
//
// step(dt), once per frame after the scheduler:
//   1. bodies follow their nodes: a node (or an ancestor) moved or rotated since the last step
//      puts a dynamic body there at once (its velocity kept); a body that is not dynamic is
//      moved as a kinematic body at the velocity that brings it to the node over the step, so
//      it pushes dynamic bodies on its way, and ends the step exactly at the node;
//   2. Box2D advances dt × speed in equal sub-steps of at most 1/60 s (at most MAX_SUBSTEPS);
//      after each, velocities are clamped to the bodies' limits and the touching pairs that
//      report are compared with the previous ones, giving begin and separate events;
//   3. dynamic bodies move and turn their nodes;
//   4. the events reach the running scene's contact listeners in a stable order: by sub-step,
//      separates before begins, each by the creation order of shape A then of shape B; then one
//      pre-solve and one post-solve for every reported pair whose collision was resolved.
// Box2D's own callbacks only record. Bodies added or removed while events are delivered are
// added or removed after the delivery; a body removed (or whose node exits or dies) gets no more
// events, and its contacts end without a separate event.
//
// Contacts: two shapes collide when each one's category meets the other's collision mask, and
// are reported when each one's category meets the other's contact-test mask, either way. Box2D
// only pairs a dynamic body with another body, so pairs of bodies that are not dynamic are found
// by the world itself (overlap tests after each sub-step). A reported contact that would collide
// gets no response until its begin has been delivered and accepted (a begin returning false
// turns the response off until the pair separates); a pre-solve returning false turns it off for
// the next step. Sleeping is off, so a body moved by its node always wakes what it touches.

#include <cstdint>
#include <map>
#include <memory>

#include <utility>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/physics/PhysicsShape.h"

class b2Contact;
class b2World;

namespace engine {

class Node;
class Scene;

class PhysicsWorld {
public:
    static constexpr float POINTS_PER_METRE = 32.0f;
    static constexpr float MAX_SUBSTEP = 1.0f / 60.0f;
    static constexpr int MAX_SUBSTEPS = 8;

    explicit PhysicsWorld(Scene* scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Points per second squared.
    void setGravity(const Vec2& gravity);
    const Vec2& getGravity() const { return _gravity; }
    // Time scale of the simulation (0 pauses it).
    void setSpeed(float speed);
    float getSpeed() const { return _speed; }

    void step(float dt);

    Scene* getScene() const { return _scene; }

    // The node's point a body sits at and its rotation, in world space (degrees, clockwise).
    static Vec2 nodeWorldPosition(const Node* node);
    static float nodeWorldRotation(const Node* node);

private:
    friend class PhysicsBody;
    class Box2DCallbacks;

    using PairKey = std::pair<uint64_t, uint64_t>;  // shape ids, lower first
    struct PairState {
        RefPtr<PhysicsShape> a, b;
        bool answered = false;  // its begin was delivered
        bool accepted = false;  // and no listener refused it
        bool skipNext = false;  // a pre-solve refused the next step
    };
    struct Touch {
        RefPtr<PhysicsShape> a, b;
        PhysicsContactData data;
    };
    struct Event {
        PhysicsContact::EventCode code;
        RefPtr<PhysicsShape> a, b;
        PhysicsContactData data;
    };

    void addBody(PhysicsBody* body);
    void removeBody(PhysicsBody* body);
    void createB2Body(PhysicsBody* body);

    void followNodes(float stepTime);
    void finishKinematicMoves();
    void writeBackToNodes();
    void clampVelocities();
    void collectTouches(std::map<PairKey, Touch>& touching) const;
    void compareTouches();
    void queueSolvedPairs();
    void deliver();
    bool isLive(const PhysicsShape* shape) const;

    // Box2D's callbacks.
    bool shouldPair(const PhysicsShape* a, const PhysicsShape* b) const;
    void preSolve(b2Contact* contact);
    void postSolve(b2Contact* contact);

    Scene* _scene;
    Vec2 _gravity{0.0f, -98.0f};
    float _speed = 1.0f;
    std::unique_ptr<Box2DCallbacks> _callbacks;
    std::unique_ptr<b2World> _b2World;

    std::vector<RefPtr<PhysicsBody>> _bodies;
    std::map<PairKey, PairState> _pairs;  // reported pairs touching as of the last sub-step
    std::map<PairKey, PhysicsContactData> _solved;  // reported pairs Box2D resolved this step
    std::vector<Event> _events;

    bool _delivering = false;
    std::vector<RefPtr<PhysicsBody>> _pendingAdds;
    std::vector<b2Body*> _pendingDestroys;
};

}  // namespace engine
