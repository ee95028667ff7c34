#pragma once
// Holds the listeners and dispatches touches, which the host (or the test driver) injects
// between frames; each is dispatched at once, synchronously.
//
// Order of a touch began: listeners with a negative fixed priority (lowest first), then those
// attached to nodes of the running scene (higher global z first; at equal global z the node drawn
// later first; listeners of one node in the order added), then positive fixed priorities (lowest
// first). Skipped: disabled or paused listeners, and node listeners whose node is not in the
// running scene; visibility does not matter. A listener claims by returning true from
// onTouchBegan — unless it was disabled or removed during that call; a claim with swallowing on
// ends the began's dispatch. Moved, ended and cancelled go to the claimers of that touch, in claim
// order. Listeners may be added or removed from inside callbacks.
//
// The order is kept between touches and built again only after something it depends on changed:
// a listener added or removed, or a node added, removed, re-ordered (local z), given a global z,
// entering or leaving the running scene (nodes report these through invalidateTouchOrder). Enabled,
// paused and visible are not part of it: they are read at each touch.
//
// Prediction. getTouchClaimersAt(point) tells who a touch beginning at a point would reach, by the
// same order and the same skips as a real began, without calling any callback: each listener's
// claimsTouchAt answers for it. A listener without one is taken to claim inside its node's world
// box, and anywhere when that box has zero width or height (nothing to go by: assumed to take it);
// a fixed-priority listener without one, nowhere.
//
// Single touch: while a touch is down, other fingers are ignored unless multi-touch is on. While
// a scene transition runs, nothing is dispatched (a touch down as it starts gets no more events).

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"

namespace engine {

class EventListener;
class EventListenerPhysicsContact;
class EventListenerTouchOneByOne;
class Node;
class Touch;

class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // priority must not be 0.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    bool hasEventListenersForTarget(const Node* node) const;

    // --- injection (points in design space, y up)
    void touchBegan(int id, const Vec2& point);
    void touchMoved(int id, const Vec2& point);
    void touchEnded(int id, const Vec2& point);
    void touchCancelled(int id, const Vec2& point);
    void setMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }
    bool isMultiTouchEnabled() const { return _multiTouch; }
    // Ids of the fingers down.
    std::vector<int> getActiveTouchIds() const;

    // The touch listeners a began at this moment would try, in dispatch order (the disabled and
    // paused ones included: those are skipped as the touch reaches them).
    std::vector<EventListenerTouchOneByOne*> getTouchListenersInOrder() const;
    // The listeners that would claim a touch beginning at this point now (as on a free finger),
    // in dispatch order; the list ends at the first that swallows. Empty while a transition runs.
    std::vector<EventListenerTouchOneByOne*> getTouchClaimersAt(const Vec2& point) const;
    // The listeners that claimed the touch of this id, in claim order (empty when it is not down).
    std::vector<EventListenerTouchOneByOne*> getClaimersOfTouch(int id) const;
    // Called by nodes when the tree changes in a way the touch order depends on.
    void invalidateTouchOrder() { ++_orderGeneration; }
    // The enabled contact listeners to notify: fixed ones and those of nodes in the running scene.
    std::vector<RefPtr<EventListenerPhysicsContact>> getPhysicsContactListeners() const;

private:
    // The listeners attached to the node (and, when recursive, to its subtree), copied.
    std::vector<EventListener*> listenersOfTargets(Node* node, bool recursive) const;
    void setPaused(Node* node, bool recursive, bool paused);
    struct ActiveTouch {
        RefPtr<Touch> touch;
        std::vector<RefPtr<EventListenerTouchOneByOne>> claimers;
    };
    enum class Phase { MOVED, ENDED, CANCELLED };

    void dispatchFollowUp(int id, const Vec2& point, Phase phase);
    void detach(EventListener* listener);
    bool isNodeInRunningScene(const Node* node) const;
    // The cached order, built again when stale.
    const std::vector<EventListenerTouchOneByOne*>& touchOrder() const;
    void buildTouchOrder() const;
    // Whether a began now reaches the listener of the order built at generation `built`.
    bool reaches(const EventListenerTouchOneByOne* listener, uint64_t built) const;
    static bool predictsClaim(const EventListenerTouchOneByOne* listener, const Vec2& point);

    std::vector<EventListener*> _listeners;  // retained, in order added
    std::unordered_map<const Node*, std::vector<EventListener*>> _byNode;
    std::unordered_map<int, ActiveTouch> _touches;
    bool _multiTouch = false;

    uint64_t _orderGeneration = 1;
    mutable uint64_t _orderBuiltAt = 0;
    mutable const Node* _orderScene = nullptr;
    mutable std::vector<EventListenerTouchOneByOne*> _touchOrder;  // valid while _orderBuiltAt is current
};

}  // namespace engine
