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
// Single touch: while a touch is down, other fingers are ignored unless multi-touch is on. While
// a scene transition runs, nothing is dispatched (a touch down as it starts gets no more events).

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

    // The touch listeners a began at this moment would try, in dispatch order.
    std::vector<EventListenerTouchOneByOne*> getTouchListenersInOrder() const;
    // The enabled contact listeners to notify: fixed ones and those of nodes in the running scene.
    std::vector<RefPtr<EventListenerPhysicsContact>> getPhysicsContactListeners() const;

private:
    struct ActiveTouch {
        RefPtr<Touch> touch;
        std::vector<RefPtr<EventListenerTouchOneByOne>> claimers;
    };
    enum class Phase { MOVED, ENDED, CANCELLED };

    void dispatchFollowUp(int id, const Vec2& point, Phase phase);
    void detach(EventListener* listener);
    bool isNodeInRunningScene(const Node* node) const;

    std::vector<EventListener*> _listeners;  // retained, in order added
    std::unordered_map<const Node*, std::vector<EventListener*>> _byNode;
    std::unordered_map<int, ActiveTouch> _touches;
    bool _multiTouch = false;
};

}  // namespace engine
