#pragma once
// The base of the widgets: a node with its own one-by-one touch listener (swallowing by default).
//
// Hit test: a touch is claimed when it begins inside the widget's world-space box, the widget and
// all its ancestors are visible, the widget is enabled and touch-enabled, and the box has non-zero
// world width and height. Opacity does not matter: a transparent widget takes taps.
//
// Reports, to the touch callback: BEGAN; MOVED (isHighlighted() tells whether the finger is still
// inside); ENDED when the finger lifts inside (then the click callback), CANCELED when it lifts
// outside, when the dispatcher cancels, or when touch or the widget is disabled during the touch.
// A widget that turns its own touch off inside its BEGAN handler neither claims nor swallows.
// Binding a callback replaces the previous one.

#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/input/Event.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/io/Texture2D.h"

namespace engine::ui {

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    // Where a picture comes from: a file (search path or absolute) or a sprite frame by name.
    enum class TextureResType { LOCAL, PLIST };
    using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ccWidgetClickCallback = std::function<void(Ref*)>;

    static Widget* create();
    ~Widget() override;

    bool init() override;
    Description describe() const override;
    void onEnter() override;

    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    void setBright(bool bright) { _bright = bright; }
    bool isBright() const { return _bright; }
    virtual void setHighlighted(bool highlighted) { _highlighted = highlighted; }
    bool isHighlighted() const { return _highlighted; }

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallowTouches; }

    void addTouchEventListener(const ccWidgetTouchCallback& callback) { _touchCallback = callback; }
    void addClickEventListener(const ccWidgetClickCallback& callback) { _clickCallback = callback; }

    // The hit test for a world point (the box test only; see isTouchable()).
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Visible with every ancestor, enabled and touch-enabled.
    bool isTouchable() const;
    bool isAncestorsVisible() const;
    // True while a touch claimed by this widget is down.
    bool isTouchInProgress() const { return _touching; }
    // Whether a touch beginning at this world point is claimed: no touch of its own in progress,
    // touchable and hit. onTouchBegan starts with it and the touch listener's claimsTouchAt is it
    // (a BEGAN handler that turns the widget off can still make it decline).
    virtual bool claimsTouchAt(const Vec2& worldPoint) const;

    const Vec2& getTouchBeganPosition() const { return _touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return _touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return _touchEndPosition; }

    // A copy of this widget and its subtree with their properties; callbacks are not copied.
    // Null, logged, for a subtree deeper than MAX_TREE_DEPTH.
    Widget* clone() const;

    EventListenerTouchOneByOne* getTouchListener() const { return _touchListener.get(); }

protected:
    Widget() = default;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // Ends the touch in progress with CANCELED.
    void cancelTouch();
    void fireTouchEvent(TouchEventType type);
    void fireClick();

    // clone(): a fresh instance of the same class, then its own fields copied.
    virtual Widget* createCloneInstance() const;
    virtual void copySpecialProperties(const Widget* model);
    void copyProperties(const Widget* model);
    // Children are cloned by clone() unless the class places them itself (scroll views).
    virtual void copyClonedChildren(const Widget* model);
    static void copyNodeProperties(Node* to, const Node* from);
    // A picture for a widget: the texture (null for a missing file, logged once by the cache) and
    // the picture's size (a sprite frame's untrimmed size, else the texture's; 0 x 0 when missing).
    static RefPtr<Texture2D> loadPicture(const std::string& file, TextureResType type, Size& size);
    static Node* cloneNode(const Node* node);

    bool _enabled = true;
    bool _bright = true;
    bool _highlighted = false;
    bool _touchEnabled = false;
    bool _swallowTouches = true;
    bool _touching = false;
    bool _inBeganHandler = false;
    Vec2 _touchBeganPosition;
    Vec2 _touchMovePosition;
    Vec2 _touchEndPosition;
    ccWidgetTouchCallback _touchCallback;
    ccWidgetClickCallback _clickCallback;
    RefPtr<EventListenerTouchOneByOne> _touchListener;
};

}  // namespace engine::ui
