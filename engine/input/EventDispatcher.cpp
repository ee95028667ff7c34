#include "engine/input/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Rect.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Event.h"
#include "engine/input/EventListener.h"
#include "engine/input/EventListenerPhysicsContact.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"

namespace engine {

namespace {
// One level of a node's place in draw order: among its parent's children, those with negative z
// draw before the parent and the rest after it, each group by local z and then insertion.
// The parent itself stands between the two groups.
struct DrawStep {
    int group;  // 0: a child with negative z, 1: the node itself, 2: a child with z >= 0
    int z;
    uint64_t arrival;
    bool operator==(const DrawStep& o) const { return group == o.group && z == o.z && arrival == o.arrival; }
    bool operator<(const DrawStep& o) const {
        if (group != o.group) return group < o.group;
        if (z != o.z) return z < o.z;
        return arrival < o.arrival;
    }
    bool operator>(const DrawStep& o) const { return o < *this; }
};

// The node's draw position as steps from the root; lexicographic order is draw order. False when
// the node's root is not the given scene.
bool drawKey(const Node* node, const Node* root, std::vector<DrawStep>& key) {
    key.clear();
    key.push_back({1, 0, 0});
    const Node* n = node;
    while (const Node* parent = n->getParent()) {
        int z = n->getLocalZOrder();
        key.push_back({z < 0 ? 0 : 2, z, n->getOrderOfArrival()});
        n = parent;
    }
    if (n != root) return false;
    std::reverse(key.begin(), key.end());
    return true;
}

void collectSubtree(Node* node, std::vector<Node*>& out) {
    out.push_back(node);
    for (Node* child : node->getChildren()) collectSubtree(child, out);
}
}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        log("EventDispatcher: a scene-graph listener needs a listener and a node; ignored");
        return;
    }
    if (listener->_registered) {
        log("EventDispatcher: the listener is registered already; ignored");
        return;
    }
    listener->retainRef();
    listener->_registered = true;
    listener->_node = node;
    listener->_fixedPriority = 0;
    listener->_paused = !node->isRunning();
    _listeners.push_back(listener);
    _byNode[node].push_back(listener);
    invalidateTouchOrder();
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener || priority == 0) {
        log("EventDispatcher: a fixed-priority listener needs a listener and a priority other than 0; ignored");
        return;
    }
    if (listener->_registered) {
        log("EventDispatcher: the listener is registered already; ignored");
        return;
    }
    listener->retainRef();
    listener->_registered = true;
    listener->_node = nullptr;
    listener->_fixedPriority = priority;
    listener->_paused = false;
    _listeners.push_back(listener);
    invalidateTouchOrder();
}

void EventDispatcher::detach(EventListener* listener) {
    listener->_registered = false;
    invalidateTouchOrder();
    if (Node* node = listener->_node) {
        auto it = _byNode.find(node);
        if (it != _byNode.end()) {
            auto& list = it->second;
            list.erase(std::remove(list.begin(), list.end(), listener), list.end());
            if (list.empty()) _byNode.erase(it);
        }
    }
    // Registered once, so found once; from the end, where a layer just closed added its own.
    auto found = std::find(_listeners.rbegin(), _listeners.rend(), listener);
    if (found != _listeners.rend()) _listeners.erase(std::next(found).base());
    listener->releaseRef();
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->_registered) return;
    detach(listener);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (recursive) {
        for (EventListener* listener : listenersOfTargets(node, recursive)) detach(listener);
        return;
    }
    // One node (every node's cleanup asks for its own): its list taken whole, no copy made.
    auto it = _byNode.find(node);
    if (it == _byNode.end()) return;
    std::vector<EventListener*> own = std::move(it->second);
    _byNode.erase(it);
    for (EventListener* listener : own) detach(listener);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> all = _listeners;
    for (EventListener* listener : all) detach(listener);
    _touches.clear();
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    setPaused(node, recursive, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    setPaused(node, recursive, false);
}

void EventDispatcher::setPaused(Node* node, bool recursive, bool paused) {
    if (recursive) {
        for (EventListener* listener : listenersOfTargets(node, recursive)) listener->_paused = paused;
        return;
    }
    // Every node's enter and exit asks for its own: read in place.
    auto it = _byNode.find(node);
    if (it == _byNode.end()) return;
    for (EventListener* listener : it->second) listener->_paused = paused;
}

std::vector<EventListener*> EventDispatcher::listenersOfTargets(Node* node, bool recursive) const {
    std::vector<EventListener*> result;
    if (!node) return result;
    std::vector<Node*> nodes;
    if (recursive) {
        collectSubtree(node, nodes);
    } else {
        nodes.push_back(node);
    }
    for (Node* n : nodes) {
        auto it = _byNode.find(n);
        if (it != _byNode.end()) result.insert(result.end(), it->second.begin(), it->second.end());
    }
    return result;
}

bool EventDispatcher::hasEventListenersForTarget(const Node* node) const { return _byNode.count(node) != 0; }

bool EventDispatcher::isNodeInRunningScene(const Node* node) const {
    Scene* running = Director::getInstance()->getRunningScene();
    if (!running || !node->isRunning()) return false;
    const Node* root = node;
    while (root->getParent()) root = root->getParent();
    return root == running;
}

const std::vector<EventListenerTouchOneByOne*>& EventDispatcher::touchOrder() const {
    if (_orderBuiltAt != _orderGeneration || _orderScene != Director::getInstance()->getRunningScene())
        buildTouchOrder();
    return _touchOrder;
}

std::vector<EventListenerTouchOneByOne*> EventDispatcher::getTouchListenersInOrder() const { return touchOrder(); }

void EventDispatcher::buildTouchOrder() const {
    std::vector<EventListenerTouchOneByOne*> negative;
    std::vector<EventListenerTouchOneByOne*> positive;
    for (EventListener* listener : _listeners) {
        if (listener->_type != EventListener::Type::TOUCH_ONE_BY_ONE || listener->_node) continue;
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener);
        (listener->_fixedPriority < 0 ? negative : positive).push_back(touchListener);
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->getFixedPriority() < b->getFixedPriority();
    };
    std::stable_sort(negative.begin(), negative.end(), byPriority);
    std::stable_sort(positive.begin(), positive.end(), byPriority);

    // Node listeners of the running scene, ranked by global z, then later-drawn first. The draw
    // position comes from each node's own chain of ancestors, so the cost follows the listeners,
    // not the size of the scene.
    struct Ranked {
        float globalZ;
        std::vector<DrawStep> drawKey;
        size_t added;
        EventListenerTouchOneByOne* listener;
    };
    std::vector<Ranked> ranked;
    Scene* running = Director::getInstance()->getRunningScene();
    if (running) {
        for (const auto& [node, list] : _byNode) {
            if (!node->isRunning()) continue;
            std::vector<DrawStep> key;
            if (!drawKey(node, running, key)) continue;
            size_t added = 0;
            for (EventListener* listener : list) {
                if (listener->_type != EventListener::Type::TOUCH_ONE_BY_ONE) continue;
                ranked.push_back({node->getGlobalZOrder(), key, added++,
                                  static_cast<EventListenerTouchOneByOne*>(listener)});
            }
        }
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.globalZ != b.globalZ) return a.globalZ > b.globalZ;
        if (a.drawKey != b.drawKey) return a.drawKey > b.drawKey;
        return a.added < b.added;
    });

    _touchOrder = std::move(negative);
    for (const Ranked& r : ranked) _touchOrder.push_back(r.listener);
    _touchOrder.insert(_touchOrder.end(), positive.begin(), positive.end());
    _orderBuiltAt = _orderGeneration;
    _orderScene = running;
}

bool EventDispatcher::reaches(const EventListenerTouchOneByOne* listener, uint64_t built) const {
    if (!listener->isRegistered() || !listener->isEnabled() || listener->isPaused() || !listener->onTouchBegan)
        return false;
    // Every node of an order still current is in the running scene; after a change (an earlier
    // callback may have moved a node off the scene) each is looked at again.
    if (built == _orderGeneration) return true;
    const Node* node = listener->getAssociatedNode();
    return !node || isNodeInRunningScene(node);
}

bool EventDispatcher::predictsClaim(const EventListenerTouchOneByOne* listener, const Vec2& point) {
    if (listener->claimsTouchAt) return listener->claimsTouchAt(point);
    const Node* node = listener->getAssociatedNode();
    if (!node) return false;
    const Size& size = node->getContentSize();
    if (!(size.width > 0.0f) || !(size.height > 0.0f)) return true;
    return node->getNodeToWorldTransform().apply(Rect(0.0f, 0.0f, size.width, size.height)).containsPoint(point);
}

std::vector<EventListenerTouchOneByOne*> EventDispatcher::getTouchClaimersAt(const Vec2& point) const {
    std::vector<EventListenerTouchOneByOne*> claimers;
    if (Director::getInstance()->isInTransition()) return claimers;
    // A copy: a claim test is not meant to change the tree, but the order must survive one that does.
    std::vector<EventListenerTouchOneByOne*> order = touchOrder();
    const uint64_t built = _orderBuiltAt;
    for (EventListenerTouchOneByOne* listener : order) {
        if (!reaches(listener, built) || !predictsClaim(listener, point)) continue;
        claimers.push_back(listener);
        if (listener->isSwallowTouches()) break;
    }
    return claimers;
}

std::vector<EventListenerTouchOneByOne*> EventDispatcher::getClaimersOfTouch(int id) const {
    std::vector<EventListenerTouchOneByOne*> result;
    auto it = _touches.find(id);
    if (it == _touches.end()) return result;
    for (const RefPtr<EventListenerTouchOneByOne>& listener : it->second.claimers) result.push_back(listener.get());
    return result;
}

std::vector<RefPtr<EventListenerPhysicsContact>> EventDispatcher::getPhysicsContactListeners() const {
    std::vector<RefPtr<EventListenerPhysicsContact>> result;
    for (EventListener* listener : _listeners) {
        if (listener->_type != EventListener::Type::PHYSICS_CONTACT || !listener->_enabled || listener->_paused)
            continue;
        if (listener->_node && !isNodeInRunningScene(listener->_node)) continue;
        result.emplace_back(static_cast<EventListenerPhysicsContact*>(listener));
    }
    return result;
}

std::vector<int> EventDispatcher::getActiveTouchIds() const {
    std::vector<int> ids;
    for (const auto& entry : _touches) ids.push_back(entry.first);
    std::sort(ids.begin(), ids.end());
    return ids;
}

void EventDispatcher::touchBegan(int id, const Vec2& point) {
    if (Director::getInstance()->isInTransition()) return;
    if (_touches.count(id)) {
        log("EventDispatcher: touch %d began twice; the first one is cancelled", id);
        dispatchFollowUp(id, _touches[id].touch->getLocation(), Phase::CANCELLED);
    }
    if (!_multiTouch && !_touches.empty()) return;  // a second finger

    ActiveTouch& active = _touches[id];
    active.touch = Touch::create(id, point);
    RefPtr<Touch> touch = active.touch;

    // Held for the dispatch: callbacks may remove listeners or change the tree (the cache is then
    // built again for the next touch, not for this one).
    const std::vector<EventListenerTouchOneByOne*>& cached = touchOrder();
    std::vector<RefPtr<EventListenerTouchOneByOne>> order(cached.begin(), cached.end());
    const uint64_t built = _orderBuiltAt;

    std::vector<RefPtr<EventListenerTouchOneByOne>> claimers;
    for (const RefPtr<EventListenerTouchOneByOne>& listener : order) {
        // Earlier callbacks may have removed, disabled or moved it off the scene.
        if (!reaches(listener.get(), built)) continue;
        RefPtr<Node> keepNode(listener->getAssociatedNode());  // alive until the callback returns
        Event event(Event::Type::TOUCH, listener->getAssociatedNode());
        bool claimed = listener->onTouchBegan(touch.get(), &event);
        if (!claimed || !listener->isRegistered() || !listener->isEnabled()) continue;
        claimers.push_back(listener);
        if (listener->isSwallowTouches()) break;
    }
    auto it = _touches.find(id);
    if (it == _touches.end()) return;  // everything was reset from a callback
    if (claimers.empty()) {
        // Nobody listens to the rest of it, but the finger still blocks a second one.
        it->second.claimers.clear();
        return;
    }
    it->second.claimers = std::move(claimers);
}

void EventDispatcher::touchMoved(int id, const Vec2& point) { dispatchFollowUp(id, point, Phase::MOVED); }

void EventDispatcher::touchEnded(int id, const Vec2& point) { dispatchFollowUp(id, point, Phase::ENDED); }

void EventDispatcher::touchCancelled(int id, const Vec2& point) { dispatchFollowUp(id, point, Phase::CANCELLED); }

void EventDispatcher::dispatchFollowUp(int id, const Vec2& point, Phase phase) {
    auto it = _touches.find(id);
    if (it == _touches.end()) return;
    RefPtr<Touch> touch = it->second.touch;
    std::vector<RefPtr<EventListenerTouchOneByOne>> claimers = it->second.claimers;
    if (phase != Phase::MOVED) _touches.erase(it);
    if (Director::getInstance()->isInTransition()) {
        if (phase == Phase::MOVED) _touches.erase(id);
        return;
    }
    touch->moveTo(point);
    for (const RefPtr<EventListenerTouchOneByOne>& listener : claimers) {
        if (!listener->isRegistered() || !listener->isEnabled()) continue;
        RefPtr<Node> keepNode(listener->getAssociatedNode());
        Event event(Event::Type::TOUCH, listener->getAssociatedNode());
        switch (phase) {
            case Phase::MOVED:
                if (listener->onTouchMoved) listener->onTouchMoved(touch.get(), &event);
                break;
            case Phase::ENDED:
                if (listener->onTouchEnded) listener->onTouchEnded(touch.get(), &event);
                break;
            case Phase::CANCELLED:
                if (listener->onTouchCancelled) listener->onTouchCancelled(touch.get(), &event);
                break;
        }
    }
}

}  // namespace engine
