/*
 * Runs a Box2D world in metres under a scene laid out in points, and turns its contacts into
 * events for listeners. One step() reads node transforms into bodies, advances Box2D, writes
 * dynamic bodies back to their nodes and only then calls listeners. _pairs carries each reported
 * pair's state from step to step: compareTouches() adds and drops entries, deliver() stores the
 * listeners' answers there, and preSolve() reads them during the next steps. Shape pairs are keyed
 * by id, lower first, so the order in which Box2D names two fixtures does not matter.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerPhysicsContact.h"
#include "engine/physics/PhysicsContactPostSolve.h"
#include "engine/physics/PhysicsContactPreSolve.h"

namespace engine {

namespace {

constexpr float kScale = PhysicsWorld::POINTS_PER_METRE;
constexpr float kDegrees = static_cast<float>(180.0 / std::numbers::pi);
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

PhysicsShape* shapeOf(b2Fixture* fixture) { return reinterpret_cast<PhysicsShape*>(fixture->GetUserData().pointer); }

PhysicsBody* bodyOf(b2Body* body) { return reinterpret_cast<PhysicsBody*>(body->GetUserData().pointer); }

Vec2 toPoints(const b2Vec2& v) { return Vec2(v.x * kScale, v.y * kScale); }

b2Vec2 toMetres(const Vec2& v) { return b2Vec2(v.x / kScale, v.y / kScale); }

// Node rotation (degrees, clockwise) to a Box2D angle (radians, anticlockwise).
float toAngle(float degrees) { return -degrees / kDegrees; }

// minmax yields a pair of references; the return type copies the ids out of it. Ids 9 and 4 give
// (4, 9) whichever shape comes first.
std::pair<uint64_t, uint64_t> keyOf(const PhysicsShape* a, const PhysicsShape* b) {
    return std::minmax(a->getId(), b->getId());
}

// Box2D's normal points from its A to its B; flip reverses it when the caller's a and b are the
// other way round. Points beyond POINT_MAX are dropped.
void fillData(const b2WorldManifold& manifold, int count, bool flip, PhysicsContactData& data) {
    data.count = std::min(count, PhysicsContactData::POINT_MAX);
    for (int i = 0; i < data.count; ++i) data.points[i] = toPoints(manifold.points[i]);
    data.normal = Vec2(manifold.normal.x, manifold.normal.y);
    if (flip) data.normal = -data.normal;
}

// Contact points of two overlapping children, computed as Box2D would for a contact.
void manifoldOf(const b2Shape* a, int childA, const b2Transform& xfA, const b2Shape* b, int childB,
                const b2Transform& xfB, PhysicsContactData& data) {
    b2EdgeShape edgeA, edgeB;
    if (a->GetType() == b2Shape::e_chain) {
        static_cast<const b2ChainShape*>(a)->GetChildEdge(&edgeA, childA);
        a = &edgeA;
    }
    if (b->GetType() == b2Shape::e_chain) {
        static_cast<const b2ChainShape*>(b)->GetChildEdge(&edgeB, childB);
        b = &edgeB;
    }
    // Box2D's collide functions take edges before polygons before circles.
    auto rank = [](const b2Shape* s) { return s->GetType() == b2Shape::e_edge ? 0 : s->GetType() == b2Shape::e_polygon ? 1 : 2; };
    const b2Transform* xa = &xfA;
    const b2Transform* xb = &xfB;
    // Swapping gives rank(a) <= rank(b), so the switch needs only six sums: a circle against an
    // edge (2, 0) becomes (0, 2), case 2. fillData() turns the normal back at the end.
    bool flip = rank(a) > rank(b);
    if (flip) {
        std::swap(a, b);
        std::swap(xa, xb);
    }
    b2Manifold manifold;
    manifold.pointCount = 0;
    const auto* circleB = static_cast<const b2CircleShape*>(b);
    const auto* polygonB = static_cast<const b2PolygonShape*>(b);
    switch (rank(a) * 3 + rank(b)) {
        case 1: b2CollideEdgeAndPolygon(&manifold, static_cast<const b2EdgeShape*>(a), *xa, polygonB, *xb); break;
        case 2: b2CollideEdgeAndCircle(&manifold, static_cast<const b2EdgeShape*>(a), *xa, circleB, *xb); break;
        case 4: b2CollidePolygons(&manifold, static_cast<const b2PolygonShape*>(a), *xa, polygonB, *xb); break;
        case 5: b2CollidePolygonAndCircle(&manifold, static_cast<const b2PolygonShape*>(a), *xa, circleB, *xb); break;
        case 8: b2CollideCircles(&manifold, static_cast<const b2CircleShape*>(a), *xa, circleB, *xb); break;
        default: break;  // two edges touch without contact points
    }
    b2WorldManifold world;
    // Initialize returns early when there are no points and would leave the normal unset.
    world.normal.SetZero();
    world.Initialize(&manifold, *xa, a->m_radius, *xb, b->m_radius);
    fillData(world, manifold.pointCount, flip, data);
}

// Stops at the first overlapping pair of children, so data describes that one only. A chain's
// children are its edges: a shape wholly inside an edge box overlaps none of them and does not
// count as touching. data is left as it was when nothing overlaps.
bool overlapOf(b2Fixture* fa, b2Fixture* fb, PhysicsContactData& data) {
    const b2Transform& xfA = fa->GetBody()->GetTransform();
    const b2Transform& xfB = fb->GetBody()->GetTransform();
    const b2Shape* a = fa->GetShape();
    const b2Shape* b = fb->GetShape();
    for (int i = 0; i < a->GetChildCount(); ++i) {
        for (int j = 0; j < b->GetChildCount(); ++j) {
            if (b2TestOverlap(a, i, b, j, xfA, xfB)) {
                manifoldOf(a, i, xfA, b, j, xfB, data);
                return true;
            }
        }
    }
    return false;
}

// Gathers the candidates of an AABB query; returning true keeps the query going. A chain has one
// proxy for each child, so the same fixture can be found more than once.
class FixtureQuery : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*> found;
};

}  // namespace

// Box2D's filter and listener: they only decide from the masks and record.
class PhysicsWorld::Box2DCallbacks : public b2ContactFilter, public b2ContactListener {
public:
    explicit Box2DCallbacks(PhysicsWorld& world) : _world(world) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        PhysicsShape* shapeA = shapeOf(a);
        PhysicsShape* shapeB = shapeOf(b);
        // This filter replaces Box2D's default one, so the fixtures' own filter data is not
        // consulted, and a fixture without a shape never pairs.
        return shapeA && shapeB && _world.shouldPair(shapeA, shapeB);
    }
    void PreSolve(b2Contact* contact, const b2Manifold*) override { _world.preSolve(contact); }
    void PostSolve(b2Contact* contact, const b2ContactImpulse*) override { _world.postSolve(contact); }

private:
    PhysicsWorld& _world;
};

// _gravity and _callbacks are declared before _b2World, so they are ready when it is built;
// _callbacks must also outlive it, as Box2D keeps plain pointers to them.
PhysicsWorld::PhysicsWorld(Scene* scene)
    : _scene(scene),
      _callbacks(std::make_unique<Box2DCallbacks>(*this)),
      _b2World(std::make_unique<b2World>(toMetres(_gravity))) {
    _b2World->SetContactFilter(_callbacks.get());
    _b2World->SetContactListener(_callbacks.get());
    _b2World->SetAllowSleeping(false);
}

// Order matters: fixtures go while the Box2D world still exists, _world is cleared so that no body
// keeps pointing here, and the lists give up their references only after the Box2D world is gone.
PhysicsWorld::~PhysicsWorld() {
    for (auto* list : {&_bodies, &_pendingAdds}) {
        for (RefPtr<PhysicsBody>& body : *list) {
            body->destroyFixtures();
            body->_world = nullptr;
        }
    }
    _events.clear();
    _pairs.clear();
    _b2World.reset();
    _pendingAdds.clear();
    _bodies.clear();
}

void PhysicsWorld::setGravity(const Vec2& gravity) {
    _gravity = gravity;
    _b2World->SetGravity(toMetres(gravity));
}

void PhysicsWorld::setSpeed(float speed) {
    if (!(speed >= 0.0f) || !std::isfinite(speed)) {
        log("PhysicsWorld: speed %f refused; kept %f", static_cast<double>(speed), static_cast<double>(_speed));
        return;
    }
    _speed = speed;
}

Vec2 PhysicsWorld::nodeWorldPosition(const Node* node) {
    const Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// Sums the rotation of the node and its ancestors without wrapping: 350 under a parent at 20 gives
// 370.
float PhysicsWorld::nodeWorldRotation(const Node* node) {
    float rotation = 0.0f;
    for (const Node* n = node; n; n = n->getParent()) rotation += n->getRotation();
    return rotation;
}

// --- bodies

void PhysicsWorld::addBody(PhysicsBody* body) {
    if (body->_world) return;
    // Set even while the add is only queued, so a second addBody() does nothing and removeBody()
    // can still cancel it.
    body->_world = this;
    if (_delivering) {
        _pendingAdds.emplace_back(body);
        return;
    }
    createB2Body(body);
    _bodies.emplace_back(body);
}

// The body must have a node, whose world transform is read here. Storing it as synced keeps the
// next followNodes() from treating the new body as moved.
void PhysicsWorld::createB2Body(PhysicsBody* body) {
    Vec2 position = nodeWorldPosition(body->_node);
    float rotation = nodeWorldRotation(body->_node);
    b2BodyDef def;
    def.type = body->_dynamic ? b2_dynamicBody : b2_kinematicBody;
    def.position = toMetres(position);
    def.angle = toAngle(rotation);
    def.fixedRotation = !body->_rotationEnabled;
    def.gravityScale = body->_gravityEnabled ? 1.0f : 0.0f;
    def.userData.pointer = reinterpret_cast<uintptr_t>(body);
    body->createB2Body(_b2World->CreateBody(&def));
    body->_syncedPosition = position;
    body->_syncedRotation = rotation;
    body->_hasTarget = false;
}

void PhysicsWorld::removeBody(PhysicsBody* body) {
    if (body->_world != this) return;
    RefPtr<PhysicsBody> keep(body);
    body->_world = nullptr;
    auto pending = std::find(_pendingAdds.begin(), _pendingAdds.end(), keep);
    if (pending != _pendingAdds.end()) {
        _pendingAdds.erase(pending);
        return;
    }
    // Its contacts end here, silently: no event may reach a node that is going away.
    auto mine = [body](const PhysicsShape* shape) { return shape->getBody() == body; };
    std::erase_if(_pairs, [&](const auto& entry) { return mine(entry.second.a.get()) || mine(entry.second.b.get()); });
    std::erase_if(_solved, [&](const auto& entry) {
        return std::any_of(body->_shapes.begin(), body->_shapes.end(), [&](const PhysicsShape* shape) {
            return shape->getId() == entry.first.first || shape->getId() == entry.first.second;
        });
    });
    b2Body* b2 = body->_b2Body;
    body->destroyFixtures();
    if (b2) {
        b2->GetUserData().pointer = 0;
        if (_delivering) {
            _pendingDestroys.push_back(b2);
        } else {
            _b2World->DestroyBody(b2);
        }
    }
    _bodies.erase(std::find(_bodies.begin(), _bodies.end(), keep));
}

// --- the step

void PhysicsWorld::step(float dt) {
    if (!std::isfinite(dt) || dt < 0.0f) {
        log("PhysicsWorld: a step of %f s is ignored", static_cast<double>(dt));
        return;
    }
    float total = dt * _speed;
    if (!(total > 0.0f)) return;
    // The small subtraction stops rounding from adding a sub-step: 1/60 s gives ceil(0.999) = 1
    // and 0.05 s gives ceil(2.999) = 3. A tiny total gives 0, raised to 1 below; 0.2 s would need
    // 12 and runs as 8 of 0.025 s.
    int count = static_cast<int>(std::ceil(total / MAX_SUBSTEP - 1e-3f));
    if (count > MAX_SUBSTEPS) {
        log("PhysicsWorld: a step of %f s runs as %d sub-steps of %f s", static_cast<double>(total), MAX_SUBSTEPS,
            static_cast<double>(total / MAX_SUBSTEPS));
        count = MAX_SUBSTEPS;
    }
    count = std::max(count, 1);
    float subStep = total / static_cast<float>(count);

    followNodes(total);
    // Taken after followNodes(), so a difference later means that Box2D moved the body, not the
    // node. Entries match _bodies by index, so the list must not change until the write-back is
    // done.
    std::vector<b2Transform> before;
    before.reserve(_bodies.size());
    for (const RefPtr<PhysicsBody>& body : _bodies) before.push_back(body->_b2Body->GetTransform());

    for (int i = 0; i < count; ++i) {
        _b2World->Step(subStep, kVelocityIterations, kPositionIterations);
        clampVelocities();
        compareTouches();
    }
    finishKinematicMoves();

    for (size_t i = 0; i < _bodies.size(); ++i) {
        PhysicsBody* body = _bodies[i].get();
        Node* node = body->_node;
        if (!body->_dynamic || !node) continue;
        const b2Transform& now = body->_b2Body->GetTransform();
        bool moved = now.p != before[i].p;
        bool turned = now.q.s != before[i].q.s || now.q.c != before[i].q.c;
        if (!moved && !turned) continue;
        Node* parent = node->getParent();
        if (moved) {
            Vec2 world = toPoints(now.p);
            node->setPosition(parent ? parent->convertToNodeSpace(world) : world);
        }
        if (turned) {
            // Box2D's angle is a world one, so the parent's rotation is taken off: -π/6 is 30
            // degrees clockwise, and under a parent at 10 the node gets 20.
            float rotation = -body->_b2Body->GetAngle() * kDegrees;
            node->setRotation(rotation - (parent ? nodeWorldRotation(parent) : 0.0f));
        }
        // Read back through the node, since rounding in the conversions could otherwise make
        // followNodes() see a change and set the transform again next step.
        body->_syncedPosition = nodeWorldPosition(node);
        body->_syncedRotation = nodeWorldRotation(node);
    }

    // A refusal by a pre-solve has now covered all sub-steps of this step; deliver() below may set
    // it again for the next.
    for (auto& entry : _pairs) entry.second.skipNext = false;
    queueSolvedPairs();
    deliver();
}

void PhysicsWorld::followNodes(float stepTime) {
    for (const RefPtr<PhysicsBody>& body : _bodies) {
        b2Body* b2 = body->_b2Body;
        if (!body->_node) continue;
        Vec2 position = nodeWorldPosition(body->_node);
        float rotation = nodeWorldRotation(body->_node);
        if (position == body->_syncedPosition && rotation == body->_syncedRotation) continue;
        body->_syncedPosition = position;
        body->_syncedRotation = rotation;
        b2Vec2 target = toMetres(position);
        float angle = toAngle(rotation);
        if (body->_dynamic) {
            b2->SetTransform(target, angle);
            continue;
        }
        // The velocity covers the whole step, not one sub-step: 16 points in 0.05 s is 0.5 m at 10
        // m/s, spread over three sub-steps. stepTime is positive because step() returns on a zero
        // total.
        b2->SetLinearVelocity((1.0f / stepTime) * (target - b2->GetPosition()));
        b2->SetAngularVelocity((angle - b2->GetAngle()) / stepTime);
        body->_hasTarget = true;
        body->_targetPosition = position;
        body->_targetRotation = rotation;
    }
}

// The exact transform removes rounding left by the sub-steps. Without zeroing the velocities the
// body would drift on in the next step, as followNodes() skips a node that did not move.
void PhysicsWorld::finishKinematicMoves() {
    for (const RefPtr<PhysicsBody>& body : _bodies) {
        if (!body->_hasTarget) continue;
        body->_hasTarget = false;
        body->_b2Body->SetTransform(toMetres(body->_targetPosition), toAngle(body->_targetRotation));
        body->_b2Body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        body->_b2Body->SetAngularVelocity(0.0f);
    }
}

void PhysicsWorld::clampVelocities() {
    for (const RefPtr<PhysicsBody>& body : _bodies) {
        if (!body->_dynamic || !std::isfinite(body->_velocityLimit)) continue;
        b2Vec2 velocity = body->_b2Body->GetLinearVelocity();
        // The limit is in points per second: 320 is 10 m/s, so (12, 16) m/s with length 20 is
        // halved to (6, 8). An infinite limit means none.
        float limit = body->_velocityLimit / kScale;
        float speed = velocity.Length();
        if (speed > limit) body->_b2Body->SetLinearVelocity((limit / speed) * velocity);
    }
}

// --- contacts

bool PhysicsWorld::shouldPair(const PhysicsShape* a, const PhysicsShape* b) const {
    // A pair that only reports still needs a Box2D contact, or its touch would go unseen;
    // preSolve() then takes away the response.
    return a->collidesWith(*b) || a->reportsWith(*b);
}

void PhysicsWorld::preSolve(b2Contact* contact) {
    PhysicsShape* a = shapeOf(contact->GetFixtureA());
    PhysicsShape* b = shapeOf(contact->GetFixtureB());
    if (!a || !b || !a->collidesWith(*b)) {
        contact->SetEnabled(false);
        return;
    }
    if (!a->reportsWith(*b)) return;
    // A new contact has no entry in _pairs during the sub-step it starts in, and no answer until
    // deliver() runs, so it stays without response for the rest of that step. Box2D enables a
    // contact again before each pre-solve, so this is decided anew each sub-step.
    auto it = _pairs.find(keyOf(a, b));
    if (it == _pairs.end() || !it->second.answered || !it->second.accepted || it->second.skipNext)
        contact->SetEnabled(false);
}

// Runs only for contacts Box2D solved, so those disabled in preSolve() leave nothing here. A later
// sub-step overwrites the pair's data, so the last one resolved is reported.
void PhysicsWorld::postSolve(b2Contact* contact) {
    PhysicsShape* a = shapeOf(contact->GetFixtureA());
    PhysicsShape* b = shapeOf(contact->GetFixtureB());
    if (!a || !b || !a->reportsWith(*b)) return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    fillData(manifold, contact->GetManifold()->pointCount, a->getId() > b->getId(), _solved[keyOf(a, b)]);
}

void PhysicsWorld::collectTouches(std::map<PairKey, Touch>& touching) const {
    // Pairs with a dynamic body: Box2D's contacts.
    for (b2Contact* contact = _b2World->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        PhysicsShape* a = shapeOf(contact->GetFixtureA());
        PhysicsShape* b = shapeOf(contact->GetFixtureB());
        if (!a || !b || !a->reportsWith(*b)) continue;
        bool flip = a->getId() > b->getId();
        Touch touch;
        touch.a = flip ? b : a;
        touch.b = flip ? a : b;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        fillData(manifold, contact->GetManifold()->pointCount, flip, touch.data);
        // Chain shapes can have several contacts with one shape; they share a key and the last one
        // read wins.
        touching[keyOf(a, b)] = std::move(touch);
    }
    // Pairs of bodies that are not dynamic, which Box2D never pairs: overlap tests.
    for (const RefPtr<PhysicsBody>& body : _bodies) {
        if (body->_dynamic) continue;
        for (PhysicsShape* shape : body->_shapes) {
            b2Fixture* fixture = shape->_fixture;
            if (!fixture) continue;
            b2AABB box = fixture->GetAABB(0);
            for (int i = 1; i < fixture->GetShape()->GetChildCount(); ++i) box.Combine(fixture->GetAABB(i));
            FixtureQuery query;
            _b2World->QueryAABB(&query, box);
            for (b2Fixture* other : query.found) {
                PhysicsShape* otherShape = shapeOf(other);
                PhysicsBody* otherBody = bodyOf(other->GetBody());
                if (!otherShape || !otherBody || otherBody == body.get() || otherBody->_dynamic) continue;
                // The pair is found from both sides; taking it only from the lower id handles it
                // once and makes a the lower shape without a flip.
                if (otherShape->getId() < shape->getId() || !shape->reportsWith(*otherShape)) continue;
                Touch touch;
                if (!overlapOf(fixture, other, touch.data)) continue;
                touch.a = shape;
                touch.b = otherShape;
                touching[keyOf(shape, otherShape)] = std::move(touch);
            }
        }
    }
}

// Compares this sub-step's touches with _pairs. Ended pairs are queued first, and both maps run in
// key order, which gives the stable order of events. The queued events hold references, so the
// shapes outlive a removal before delivery.
void PhysicsWorld::compareTouches() {
    std::map<PairKey, Touch> touching;
    collectTouches(touching);
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        if (touching.count(it->first)) {
            ++it;
            continue;
        }
        _events.push_back({PhysicsContact::EventCode::SEPARATE, it->second.a, it->second.b, PhysicsContactData()});
        it = _pairs.erase(it);
    }
    for (auto& [key, touch] : touching) {
        if (_pairs.count(key)) continue;
        PairState state;
        state.a = touch.a;
        state.b = touch.b;
        _pairs.emplace(key, state);
        _events.push_back({PhysicsContact::EventCode::BEGIN, touch.a, touch.b, touch.data});
    }
}

// A pair may have separated in a later sub-step or not be accepted; it then gets neither event.
// Clearing _solved starts the next step empty.
void PhysicsWorld::queueSolvedPairs() {
    for (const auto& [key, data] : _solved) {
        auto it = _pairs.find(key);
        if (it == _pairs.end() || !it->second.accepted) continue;
        _events.push_back({PhysicsContact::EventCode::PRESOLVE, it->second.a, it->second.b, data});
        _events.push_back({PhysicsContact::EventCode::POSTSOLVE, it->second.a, it->second.b, data});
    }
    _solved.clear();
}

bool PhysicsWorld::isLive(const PhysicsShape* shape) const {
    const PhysicsBody* body = shape->getBody();
    return body && body->_world == this && body->_b2Body && body->_node;
}

void PhysicsWorld::deliver() {
    std::vector<Event> events;
    events.swap(_events);
    _delivering = true;
    EventDispatcher* dispatcher = _scene->getEventDispatcher();
    for (Event& event : events) {
        if (!isLive(event.a.get()) || !isLive(event.b.get())) continue;
        // The nodes outlive the callbacks even when a callback removes them.
        RefPtr<Node> nodeA(event.a->getBody()->getNode());
        RefPtr<Node> nodeB(event.b->getBody()->getNode());
        PhysicsContact contact(event.a.get(), event.b.get(), event.code, event.data);
        float restitution = b2MixRestitution(event.a->getRestitution(), event.b->getRestitution());
        float friction = b2MixFriction(event.a->getFriction(), event.b->getFriction());
        bool accepted = true;
        for (const RefPtr<EventListenerPhysicsContact>& listener : dispatcher->getPhysicsContactListeners()) {
            // An earlier listener may have removed a body; the rest then do not hear of the event.
            if (!isLive(event.a.get()) || !isLive(event.b.get())) break;
            if (!listener->isEnabled() || !listener->isRegistered()) continue;
            switch (event.code) {
                case PhysicsContact::EventCode::BEGIN:
                    // The listener is called before accepted is tested, so one refusal does not
                    // keep the others from being told.
                    if (listener->onContactBegin) accepted = listener->onContactBegin(contact) && accepted;
                    break;
                case PhysicsContact::EventCode::PRESOLVE:
                    if (listener->onContactPreSolve) {
                        PhysicsContactPreSolve solve(restitution, friction);
                        bool keep = listener->onContactPreSolve(contact, solve);
                        accepted = accepted && keep && !solve.isIgnored();
                    }
                    break;
                case PhysicsContact::EventCode::POSTSOLVE:
                    if (listener->onContactPostSolve)
                        listener->onContactPostSolve(contact, PhysicsContactPostSolve(restitution, friction));
                    break;
                case PhysicsContact::EventCode::SEPARATE:
                    if (listener->onContactSeparate) listener->onContactSeparate(contact);
                    break;
                case PhysicsContact::EventCode::NONE: break;
            }
        }
        // Looked up only now, because callbacks may have erased entries. A pair that began and
        // separated within the step is gone already and its answer is dropped.
        auto pair = _pairs.find(keyOf(event.a.get(), event.b.get()));
        if (pair == _pairs.end()) continue;
        if (event.code == PhysicsContact::EventCode::BEGIN) {
            pair->second.answered = true;
            pair->second.accepted = accepted;
        } else if (event.code == PhysicsContact::EventCode::PRESOLVE && !accepted) {
            pair->second.skipNext = true;
        }
    }
    _delivering = false;

    for (b2Body* body : _pendingDestroys) _b2World->DestroyBody(body);
    _pendingDestroys.clear();
    std::vector<RefPtr<PhysicsBody>> adds;
    adds.swap(_pendingAdds);
    for (RefPtr<PhysicsBody>& body : adds) {
        if (body->_world != this) continue;
        createB2Body(body.get());
        _bodies.push_back(body);
    }
}

}  // namespace engine
