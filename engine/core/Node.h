#pragma once
// The scene-graph node: a transform, display state that a renderer would read (visibility,
// opacity, colour), children, and the hooks into the actions, the scheduler and touch input.
//
// Children are kept in order of local z, then of insertion; that is the draw order (children
// with negative z are drawn before their parent, the rest after it). A parent retains its
// children. A node not in the running scene has its actions, timers and listeners paused; they
// resume when it enters; cleanup (removal with cleanup, or the end of its scene) stops them.
//
// The transform is made from position, anchor point, content size, scale and rotation (degrees,
// clockwise): a point p of the node's content box maps to its parent at
// position + rotate(scale(p - anchorInPoints)). With the anchor ignored for position (layers and
// scenes) the anchor counts as (0, 0).
//
// Opacity and colour: each node has its own (real) values; the displayed values are the real
// ones multiplied by the parent's displayed values when the parent cascades (channel * parent /
// 255, truncated), else the real ones.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color3B.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vector.h"

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class PhysicsBody;
class Scene;
class Scheduler;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    // The deepest tree (levels, the root being 1) that the engine reads from a scene file, builds
    // from a description or copies; deeper ones are refused with a log line. Walking a tree
    // recurses once per level, and no screen needs more than a handful.
    static constexpr int MAX_TREE_DEPTH = 100;

    // What the tree dump shows of a node besides its common state.
    struct Description {
        std::string type;      // "Node", "Sprite", "Label", ...
        std::string resource;  // the file shown or the text, "" when none
    };

    static Node* create();
    ~Node() override;
    // Nodes alive in the process (for tests that check what a screen leaves behind).
    static size_t getLiveCount();

    virtual bool init();
    virtual Description describe() const;

    // --- identity
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    // --- geometry
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    // When on, the position is that of the bottom-left corner and scale and rotation turn about it.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }

    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    // The x scale; meaningful as "the" scale when x and y are equal.
    float getScale() const { return _scaleX; }
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // Degrees, clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotation; }

    // --- display state
    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }

    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _realOpacity; }
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }

    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColor; }

    // Stored for the renderer: whether opacity also darkens the colour.
    virtual void setOpacityModifyRGB(bool modify) { _opacityModifyRGB = modify; }
    bool isOpacityModifyRGB() const { return _opacityModifyRGB; }

    // --- z order
    // Draw order among siblings; setting it on a child re-sorts it among its siblings (as the
    // latest inserted at that z).
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    // Rises with every insertion; with the local z it gives the order among siblings.
    uint64_t getOrderOfArrival() const { return _orderOfArrival; }
    // Event priority across the whole scene (default 0; higher gets touches first).
    virtual void setGlobalZOrder(float z);
    float getGlobalZOrder() const { return _globalZOrder; }

    // --- children
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);

    // Removal calls onExitTransitionDidStart and onExit on a running child, then cleanup (when
    // asked), and releases it.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);

    // Direct children only; the first match in draw order.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <typename T>
    T getChildByName(const std::string& name) const {
        return dynamic_cast<T>(getChildByName(name));
    }
    // In draw order.
    const Vector<Node*>& getChildren() const { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    // The scene at the root of this node's tree, or null.
    Scene* getScene() const;
    // Whether this subtree has more than `levels` levels (this node being the first); it walks
    // without recursion and stops at the first node past the limit.
    bool isTreeDeeperThan(int levels) const;

    // --- life cycle
    bool isRunning() const { return _running; }
    // Entering the running scene: resumes actions, timers and listeners; children follow.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    // Leaving the running scene: pauses actions, timers and listeners; children follow.
    virtual void onExit();
    // Stops actions, timers and listeners of this node and its subtree.
    virtual void cleanup();

    // --- transforms
    // Both are kept between changes: a setter of the transform (position, anchor, content size,
    // scale, rotation, ignoring the anchor) or a change of parent marks the node's own transform
    // and the world transforms of its subtree stale, and the next read recomputes what is stale,
    // so a read right after a change, in the middle of a frame, is already current.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const { return getCachedWorldTransform(); }
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // As above, with node points measured from the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The content box in the parent's space (the axis-aligned box around it when rotated).
    Rect getBoundingBox() const;
    // The world transform (what a renderer would use), recomputed only when stale.
    const AffineTransform& getCachedWorldTransform() const {
        if (_worldDirty) refreshWorldTransform();
        return _worldTransform;
    }

    // --- actions
    // Starts the action at once; returns it.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- scheduling
    // Calls update(dt) every frame; harmless when already on.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    bool isUpdateScheduled() const;
    virtual void update(float dt);

    using SchedulerCallback = std::function<void(float)>;
    // A timer under a key (see Scheduler for the timing); the same key replaces the timer.
    void schedule(const SchedulerCallback& callback, const std::string& key);  // every frame
    void schedule(const SchedulerCallback& callback, float interval, const std::string& key);
    void schedule(const SchedulerCallback& callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const SchedulerCallback& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // --- physics
    // Retains the body (a body belongs to one node; null detaches). The body joins the scene's
    // physics world while this node is in the running scene, and follows this node.
    void setPhysicsBody(PhysicsBody* body);
    PhysicsBody* getPhysicsBody() const { return _physicsBody; }

    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }

protected:
    Node();

    // Recomputes displayed opacity/colour from the parent's and passes them on when cascading.
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    std::string _name;
    int _tag = INVALID_TAG;

    // The transform's parts. Change them through the setters, which mark the cached transforms
    // stale (a constructor may set them directly: nothing is cached yet).
    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotation = 0.0f;
    bool _ignoreAnchorPointForPosition = false;
    // Beside the parts, so that a setter touches one place (see the cached transforms below).
    mutable bool _localDirty = true;
    mutable bool _worldDirty = true;

    bool _visible = true;
    uint8_t _realOpacity = 255;
    uint8_t _displayedOpacity = 255;
    Color3B _realColor = Color3B::WHITE;
    Color3B _displayedColor = Color3B::WHITE;
    bool _cascadeOpacity = false;
    bool _cascadeColor = false;
    bool _opacityModifyRGB = false;

    int _localZOrder = 0;
    float _globalZOrder = 0.0f;
    uint64_t _orderOfArrival = 0;

    Node* _parent = nullptr;
    Vector<Node*> _children;
    bool _running = false;
    bool _transitionFinished = false;

    // A stale world transform means stale ones in the whole subtree below, so marking stops at a
    // node already stale, and a current one means current ones in every ancestor.
    mutable AffineTransform _localTransform;
    mutable AffineTransform _worldTransform;

    Scheduler* _scheduler = nullptr;          // retained
    ActionManager* _actionManager = nullptr;  // retained
    EventDispatcher* _eventDispatcher = nullptr;  // retained
    PhysicsBody* _physicsBody = nullptr;          // retained

    // The node's own transform changed: its transform and its subtree's world transforms go stale.
    void transformChanged() {
        _localDirty = true;
        if (!_worldDirty) markWorldTransformsDirty();
    }

private:
    void markWorldTransformsDirty();
    void refreshWorldTransform() const;
    const AffineTransform& localTransform() const;
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);
    uint8_t parentDisplayedOpacity() const;
    Color3B parentDisplayedColor() const;
    uint8_t opacityFromParent() const;
    Color3B colorFromParent() const;
    template <typename T>
    void passDisplayedDown(T Node::*displayed, T (Node::*fromParent)() const);
};

}  // namespace engine
