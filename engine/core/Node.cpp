/*
 * Keeps a tree of retained children and derives two things down it: displayed colour and opacity,
 * pushed to the subtree as soon as a value changes, and world transforms, only marked stale on a
 * change and recomputed on the next read. Entering and leaving the scene travels through onEnter
 * and onExit, which also resume or pause this node's timers, actions and listeners in the
 * scheduler, action manager and event dispatcher. Loops that call node callbacks walk a copy of
 * the child list, because a callback may add or remove children.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

namespace {
// Starts at 1, so an order of arrival of 0 means the node was never inserted under a parent.
uint64_t nextOrderOfArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

// Children of destroyed nodes still to be released (see ~Node).
std::vector<Node*>& orphans() {
    static thread_local std::vector<Node*> pending;
    return pending;
}
thread_local bool releasingOrphans = false;

// Relaxed ordering is enough for this counter: no other data is published through it.
std::atomic<size_t> liveNodes{0};

// Scales a channel by a parent's channel, where 255 leaves it unchanged. The product is formed in
// unsigned because it exceeds eight bits: 200 * 128 = 25600, and 25600 / 255 truncates to 100.
uint8_t multiply(uint8_t value, uint8_t parent) {
    return static_cast<uint8_t>(static_cast<unsigned>(value) * parent / 255u);
}

Color3B tinted(const Color3B& real, const Color3B& parent) {
    return Color3B(multiply(real.r, parent.r), multiply(real.g, parent.g), multiply(real.b, parent.b));
}
}  // namespace

// Takes the three services from the Director once and retains them, so that they are still there
// when the destructor calls them, however long this node lives.
Node::Node() {
    liveNodes.fetch_add(1, std::memory_order_relaxed);
    Director* director = Director::getInstance();
    _scheduler = director->getScheduler();
    _actionManager = director->getActionManager();
    _eventDispatcher = director->getEventDispatcher();
    _scheduler->retainRef();
    _actionManager->retainRef();
    _eventDispatcher->retainRef();
}

Node::~Node() {
    liveNodes.fetch_sub(1, std::memory_order_relaxed);
    // Children outlive nothing of ours: detach them without callbacks. Their release waits for
    // the outermost node destructor, which drops them one at a time, so that a deep tree is taken
    // down level by level rather than with one nested destructor per level.
    for (Node* child : _children) {
        // A child that someone else retains survives as the root of its own tree, so its parent
        // pointer is cleared and its world transform, which included this node's, goes stale.
        child->_parent = nullptr;
        child->markWorldTransformsDirty();
        // Holds the child past the clear of _children below; the loop at the end of the outermost
        // destructor gives this reference back.
        child->retainRef();
        orphans().push_back(child);
    }
    if (!_children.empty()) _eventDispatcher->invalidateTouchOrder();
    _children.clear();
    _actionManager->removeAllActionsFromTarget(this);
    _scheduler->unscheduleAllForTarget(this);
    _eventDispatcher->removeEventListenersForTarget(this);
    if (_physicsBody) {
        _physicsBody->detachFromNode();
        _physicsBody->releaseRef();
    }
    _eventDispatcher->releaseRef();
    _actionManager->releaseRef();
    _scheduler->releaseRef();
    // A destructor started by the loop below stops here and leaves its children on the list. With
    // A > B > C and no other owners, ~A queues B and releases it, ~B queues C and returns, and the
    // loop in ~A then releases C.
    if (releasingOrphans) return;
    releasingOrphans = true;
    while (!orphans().empty()) {
        // The entry is popped before the release, since the release may run a destructor that
        // pushes onto this same vector.
        Node* orphan = orphans().back();
        orphans().pop_back();
        orphan->releaseRef();
    }
    releasingOrphans = false;
}

size_t Node::getLiveCount() { return liveNodes.load(std::memory_order_relaxed); }

Node* Node::create() { return engine::finishCreate(new Node()); }

bool Node::init() { return true; }

Node::Description Node::describe() const { return {"Node", ""}; }

// --- geometry

void Node::setPosition(const Vec2& position) {
    _position = position;
    transformChanged();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
    transformChanged();
}

// Anchor fraction times size: (0.5, 0.5) in a 100 x 40 box gives (50, 20). The ignore flag is not
// consulted here; localTransform applies it.
Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchorPointForPosition = ignore;
    transformChanged();
}

// The anchor in points moves with the size.
void Node::setContentSize(const Size& size) {
    _contentSize = size;
    transformChanged();
}

void Node::setScale(float scale) {
    _scaleX = scale;
    _scaleY = scale;
    transformChanged();
}

// Goes through the virtual single-axis setters, so their overrides see the change; the uniform
// setScale writes both fields itself.
void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    _scaleX = scaleX;
    transformChanged();
}

void Node::setScaleY(float scaleY) {
    _scaleY = scaleY;
    transformChanged();
}

void Node::setRotation(float degrees) {
    _rotation = degrees;
    transformChanged();
}

// --- display state

void Node::setVisible(bool visible) { _visible = visible; }

// A parent that does not cascade, or no parent at all, gives 255, which leaves the child's own
// value as it is.
uint8_t Node::parentDisplayedOpacity() const {
    return (_parent && _parent->_cascadeOpacity) ? _parent->_displayedOpacity : 255;
}

Color3B Node::parentDisplayedColor() const {
    return (_parent && _parent->_cascadeColor) ? _parent->_displayedColor : Color3B::WHITE;
}

void Node::setOpacity(uint8_t opacity) {
    _realOpacity = opacity;
    updateDisplayedOpacity(parentDisplayedOpacity());
}

// Stores this node's value first, because the children's values are then computed by reading it
// back through their _parent. Descendants get the field written directly; this virtual is not
// called on them.
void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    _displayedOpacity = multiply(_realOpacity, parentOpacity);
    passDisplayedDown(&Node::_displayedOpacity, &Node::opacityFromParent);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (_cascadeOpacity == enabled) return;
    _cascadeOpacity = enabled;
    // This node's own displayed value does not depend on its own flag. The call is made for the
    // children, whose multiplier has just switched between 255 and this node's displayed opacity.
    updateDisplayedOpacity(parentDisplayedOpacity());
}

void Node::setColor(const Color3B& color) {
    _realColor = color;
    updateDisplayedColor(parentDisplayedColor());
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    _displayedColor = tinted(_realColor, parentColor);
    passDisplayedDown(&Node::_displayedColor, &Node::colorFromParent);
}

uint8_t Node::opacityFromParent() const { return multiply(_realOpacity, parentDisplayedOpacity()); }

Color3B Node::colorFromParent() const { return tinted(_realColor, parentDisplayedColor()); }

// The displayed values go down the subtree on a stack of their own (a tree built in code may be
// deeper than the call stack). Below this node, one whose displayed value stays as it was passes
// nothing new on, so its subtree is left alone: adding a child costs its changed nodes only.
template <typename T>
void Node::passDisplayedDown(T Node::*displayed, T (Node::*fromParent)() const) {
    // Starts from the direct children even if this node's displayed value did not change:
    // switching a cascade flag alters what they receive without altering the node itself.
    std::vector<Node*> stack(_children.begin(), _children.end());
    while (!stack.empty()) {
        Node* node = stack.back();
        stack.pop_back();
        T value = (node->*fromParent)();
        // Equal means that nothing below can differ either, as descendants depend on this node
        // only through its displayed value and its unchanged cascade flag.
        if (value == node->*displayed) continue;
        node->*displayed = value;
        // Children are pushed only after the node's new value is stored, so fromParent reads the
        // current one when their turn comes.
        stack.insert(stack.end(), node->_children.begin(), node->_children.end());
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (_cascadeColor == enabled) return;
    _cascadeColor = enabled;
    updateDisplayedColor(parentDisplayedColor());
}

// --- z order and children

void Node::setLocalZOrder(int z) {
    // With a parent, the change must go through reorderChild to keep the sibling list sorted.
    // Without one the value is just kept, and addChild(child) uses it later.
    if (_parent) {
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
    }
}

void Node::setGlobalZOrder(float z) {
    if (z == _globalZOrder) return;
    _globalZOrder = z;
    _eventDispatcher->invalidateTouchOrder();
}

// Shared by addChild and reorderChild. It relies on _children being sorted by local z already and
// keeps it so. With siblings at z 0, 0, 1, a new child at z 0 goes to index 2, after its equals
// and before the 1. The list must not contain the child at this point.
void Node::insertChild(Node* child, int localZOrder) {
    _eventDispatcher->invalidateTouchOrder();
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = nextOrderOfArrival();
    // After every sibling of lower or equal z: local z, then insertion order.
    auto position = std::upper_bound(_children.begin(), _children.end(), localZOrder,
                                     [](int z, const Node* sibling) { return z < sibling->_localZOrder; });
    _children.insert(static_cast<size_t>(position - _children.begin()), child);
}

// The conditional avoids reading a null child; the next overload logs it.
void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        log("Node::addChild: null child ignored (parent \"%s\")", _name.c_str());
        return;
    }
    // Passing the child's own name makes the final overload's name assignment change nothing.
    addChild(child, localZOrder, child->_name);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        log("Node::addChild: null child ignored (parent \"%s\")", _name.c_str());
        return;
    }
    child->_tag = tag;
    addChild(child, localZOrder, child->_name);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) {
        log("Node::addChild: null child ignored (parent \"%s\")", _name.c_str());
        return;
    }
    if (child->_parent) {
        log("Node::addChild: \"%s\" already has a parent; ignored", child->_name.c_str());
        return;
    }
    // The walk begins at this node, so adding a node to itself is refused too. A cycle would make
    // the loops that follow _parent to the root, such as the one in getScene, run for ever.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == child) {
            log("Node::addChild: \"%s\" cannot be added under itself; ignored", child->_name.c_str());
            return;
        }
    }
    child->_name = name;
    child->_parent = this;
    child->markWorldTransformsDirty();
    insertChild(child, localZOrder);
    // The child's displayed values were computed for life without a parent, so both are
    // recomputed, down its subtree, before any callback can read them.
    child->updateDisplayedOpacity(_cascadeOpacity ? _displayedOpacity : 255);
    child->updateDisplayedColor(_cascadeColor ? _displayedColor : Color3B::WHITE);
    // Under a running parent the child enters at once, and it also gets the transition callback if
    // the parent has had its own. Otherwise it enters later, with the parent's onEnter.
    if (_running) {
        child->onEnter();
        if (_transitionFinished) child->onEnterTransitionDidFinish();
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) {
        log("Node::reorderChild: not a child of \"%s\"", _name.c_str());
        return;
    }
    // Erasing drops the parent's reference, which may be the last one; this one carries the child
    // over to its reinsertion.
    child->retainRef();
    _children.eraseObject(child);
    insertChild(child, localZOrder);
    child->releaseRef();
}

void Node::detachChild(Node* child, bool cleanup) {
    // The child may be running a callback right now: the caller of that callback holds it.
    child->retainRef();
    // The exit callbacks and cleanup run while the child is still attached, so they can reach its
    // parent and scene. Only afterwards is the link cut and the parent's reference dropped.
    if (child->_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->_parent = nullptr;
    child->markWorldTransformsDirty();
    _children.eraseObject(child);
    _eventDispatcher->invalidateTouchOrder();
    child->releaseRef();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    } else {
        log("Node::removeChildByTag: no child with tag %d in \"%s\"", tag, _name.c_str());
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    } else {
        log("Node::removeChildByName: no child \"%s\" in \"%s\"", name.c_str(), _name.c_str());
    }
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    Vector<Node*> children = _children;
    for (Node* child : children) {
        // A callback of an earlier child may already have detached this one or moved it elsewhere,
        // hence the parent check.
        if (child->_parent == this) detachChild(child, cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent may hold the last reference, so this node can be gone when the call returns;
    // nothing here touches it afterwards.
    if (_parent) _parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children) {
        if (child->_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : _children) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->_parent) root = root->_parent;
    // The cast gives null when the root is some other kind of node, as in a tree not yet placed in
    // a scene.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

bool Node::isTreeDeeperThan(int levels) const {
    // Each entry carries its level, this node being 1. With levels = 1 the answer is true as soon
    // as there is a child, which is pushed at level 2.
    std::vector<std::pair<const Node*, int>> stack{{this, 1}};
    while (!stack.empty()) {
        auto [node, level] = stack.back();
        stack.pop_back();
        if (level > levels) return true;
        for (const Node* child : node->_children) stack.emplace_back(child, level + 1);
    }
    return false;
}

// --- life cycle

void Node::onEnter() {
    // Set before the children are visited, so a child added from one of their callbacks enters
    // through addChild. The _running test in the loop then keeps a child that was removed and
    // added again from entering twice.
    _running = true;
    _eventDispatcher->invalidateTouchOrder();
    if (_physicsBody) _physicsBody->nodeEntered();
    Vector<Node*> children = _children;
    for (Node* child : children) {
        if (child->_parent == this && !child->_running) child->onEnter();
    }
    // Resumed after the children have entered, so the subtree is running before this node's own
    // timers and actions go on.
    _scheduler->resumeTarget(this);
    _actionManager->resumeTarget(this);
    _eventDispatcher->resumeEventListenersForTarget(this);
}

void Node::onEnterTransitionDidFinish() {
    _transitionFinished = true;
    Vector<Node*> children = _children;
    for (Node* child : children) {
        if (child->_parent == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    Vector<Node*> children = _children;
    for (Node* child : children) {
        if (child->_parent == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    if (_physicsBody) _physicsBody->nodeExited();
    _scheduler->pauseTarget(this);
    _actionManager->pauseTarget(this);
    _eventDispatcher->pauseEventListenersForTarget(this);
    // Cleared before the children exit, so a child added from one of their callbacks is not
    // entered into a scene being left.
    _running = false;
    _transitionFinished = false;
    _eventDispatcher->invalidateTouchOrder();
    Vector<Node*> children = _children;
    for (Node* child : children) {
        if (child->_parent == this && child->_running) child->onExit();
    }
}

// Removes what onExit merely pauses, so nothing is left for a later onEnter to resume. Children
// stay attached, and physics bodies are left alone.
void Node::cleanup() {
    _actionManager->removeAllActionsFromTarget(this);
    _scheduler->unscheduleAllForTarget(this);
    _eventDispatcher->removeEventListenersForTarget(this);
    Vector<Node*> children = _children;
    for (Node* child : children) child->cleanup();
}

// --- physics

void Node::setPhysicsBody(PhysicsBody* body) {
    if (body == _physicsBody) return;
    // The body's previous node releases it in the next step, possibly as its last owner, so it is
    // held here until this node has retained it.
    RefPtr<PhysicsBody> keep(body);
    // A body belongs to one node at a time: the previous node runs this same function with null,
    // which detaches the body there first.
    if (body && body->getNode()) body->getNode()->setPhysicsBody(nullptr);
    if (_physicsBody) {
        _physicsBody->detachFromNode();
        _physicsBody->releaseRef();
    }
    _physicsBody = body;
    if (!body) return;
    body->retainRef();
    body->attachToNode(this);
    // On a running node the body joins now; otherwise onEnter does it.
    if (_running) body->nodeEntered();
}

// --- transforms

void Node::markWorldTransformsDirty() {
    // A stale node has only stale nodes below it, so there is nothing left to mark. This makes
    // repeated setter calls between two reads cheap.
    if (_worldDirty) return;
    _worldDirty = true;
    if (_children.empty()) return;
    // Down the subtree on a stack of its own (a tree built in code may be deeper than the call
    // stack), stopping below nodes already stale. Nothing here calls out, so one stack serves.
    static thread_local std::vector<Node*> stack;
    const size_t base = stack.size();
    stack.insert(stack.end(), _children.begin(), _children.end());
    while (stack.size() > base) {
        Node* node = stack.back();
        stack.pop_back();
        if (node->_worldDirty) continue;
        node->_worldDirty = true;
        stack.insert(stack.end(), node->_children.begin(), node->_children.end());
    }
}

// Rebuilds the matrix only when one of its parts has changed. An unrotated node skips the
// trigonometry, with cosine 1 and sine 0.
const AffineTransform& Node::localTransform() const {
    if (!_localDirty) return _localTransform;
    float cosine = 1.0f;
    float sine = 0.0f;
    if (_rotation != 0.0f) {
        double radians = static_cast<double>(_rotation) * std::numbers::pi / 180.0;
        cosine = static_cast<float>(std::cos(radians));
        sine = static_cast<float>(std::sin(radians));
    }
    // Clockwise with y up: x' = x cos + y sin, y' = -x sin + y cos, after scaling.
    AffineTransform& t = _localTransform;
    t.a = cosine * _scaleX;
    t.b = -sine * _scaleX;
    t.c = sine * _scaleY;
    t.d = cosine * _scaleY;
    Vec2 anchor = _ignoreAnchorPointForPosition ? Vec2::ZERO : getAnchorPointInPoints();
    // Chooses the translation so that the anchor lands exactly on the position. With position
    // (200, 100), anchor point (50, 20), scale 2 and no rotation: tx = 200 - 2 * 50 = 100 and ty =
    // 100 - 2 * 20 = 60.
    t.tx = _position.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = _position.y - (t.b * anchor.x + t.d * anchor.y);
    _localDirty = false;
    return t;
}

AffineTransform Node::getNodeToParentTransform() const { return localTransform(); }

// From the highest stale ancestor down to this node; every node above that one is current.
void Node::refreshWorldTransform() const {
    static thread_local std::vector<const Node*> chain;
    const size_t base = chain.size();
    const Node* top = this;
    // Climbs while the parent is stale, remembering the nodes passed. If A > B > C are all stale
    // under a current root, a read of C leaves C and B on the chain with A as top, and the loop
    // below computes A, B, then C, each from a parent already current.
    while (top->_parent && top->_parent->_worldDirty) {
        chain.push_back(top);
        top = top->_parent;
    }
    for (const Node* node = top;;) {
        node->_worldTransform =
            node->_parent ? node->_parent->_worldTransform.concat(node->localTransform()) : node->localTransform();
        // Cleared on the way down, after the parent's flag, which keeps the rule that a current
        // node has only current ancestors.
        node->_worldDirty = false;
        if (chain.size() == base) break;
        node = chain.back();
        chain.pop_back();
    }
}

AffineTransform Node::getParentToNodeTransform() const { return localTransform().inverse(); }

AffineTransform Node::getWorldToNodeTransform() const { return getCachedWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getCachedWorldTransform().apply(nodePoint); }

// Shifts the origin from the box's corner to the anchor: with the anchor at (50, 20), node-space
// point (60, 20) becomes (10, 0). convertToWorldSpaceAR adds the same offset before converting.
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// Uses the local transform only, so the parent's own position, scale and rotation play no part.
Rect Node::getBoundingBox() const {
    return localTransform().apply(Rect(0.0f, 0.0f, _contentSize.width, _contentSize.height));
}

// --- actions

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node::runAction: null action ignored (\"%s\")", _name.c_str());
        return nullptr;
    }
    // On a node that is not running the action is added paused, and the resumeTarget call in
    // onEnter sets it going.
    _actionManager->addAction(action, this, !_running);
    return action;
}

void Node::stopAction(Action* action) {
    // An action whose original target is another node, or null, is ignored.
    if (action && action->getOriginalTarget() == this) _actionManager->removeAction(action);
}

void Node::stopActionByTag(int tag) { _actionManager->removeActionByTag(tag, this); }

void Node::stopAllActions() { _actionManager->removeAllActionsFromTarget(this); }

Action* Node::getActionByTag(int tag) const { return _actionManager->getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const { return _actionManager->getNumberOfRunningActionsInTarget(this); }

// --- scheduling

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    // The callback captures a bare this, so it must not outlive the node; the destructor
    // unschedules everything for this target. As with actions, the timer begins paused outside the
    // running scene.
    _scheduler->scheduleUpdate(this, priority, !_running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { _scheduler->unscheduleUpdate(this); }

bool Node::isUpdateScheduled() const { return _scheduler->isUpdateScheduled(this); }

// Does nothing by default, so scheduleUpdate can be used on a node without an override.
void Node::update(float) {}

void Node::schedule(const SchedulerCallback& callback, const std::string& key) {
    schedule(callback, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const SchedulerCallback& callback, float interval, const std::string& key) {
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

// The other schedule forms and scheduleOnce end here, which makes this the one place where a keyed
// timer takes its paused state from _running.
void Node::schedule(const SchedulerCallback& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    _scheduler->schedule(callback, this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(const SchedulerCallback& callback, float delay, const std::string& key) {
    // Interval 0 with repeat 0 means one call after the delay and no more, unlike the
    // REPEAT_FOREVER passed by the shorter schedule forms.
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { _scheduler->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return _scheduler->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { _scheduler->unscheduleAllForTarget(this); }

}  // namespace engine
