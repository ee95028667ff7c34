#pragma once
// A view (its content size) over a larger container that a drag moves. Children added to the
// scroll view go into the container. The container's zoom is its scale, held between the minimum
// and maximum zoom scales; with multi-touch on at the host, a second finger on the view pinches.
//
// Clamping, after every drag, zoom and size change, from the container's box in the view's space
// (its bounding box: position, anchor, size and scale): along an axis where the box is at least as
// long as the view, the box keeps covering the view; where it is shorter, it stays inside the
// view. Bounce and clipping are flags for a renderer; there is no fling or bounce-back.
//
// hasTouchMoved(): whether the current (or last) touch moved or zoomed the container, so that a
// drag is never taken for a tap. It is reset when a touch begins on the view.

#include "engine/base/RefPtr.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class ScrollView : public Widget {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };

    static ScrollView* create();
    // The container may be given (it becomes the scrolled content); null: a fresh one of the
    // view's size.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);

    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container);
    Description describe() const override;

    using Node::addChild;
    void addChild(Node* child, int localZOrder, const std::string& name) override;

    void setViewSize(const Size& size) { setContentSize(size); }
    const Size& getViewSize() const { return getContentSize(); }
    void setContentSize(const Size& size) override;
    Node* getInnerContainer() const { return _container.get(); }
    // Resizes the container and puts its top-left corner at the view's.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return _container->getContentSize(); }
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const { return _container->getPosition(); }

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    void setBounceEnabled(bool enabled) { _bounce = enabled; }
    bool isBounceEnabled() const { return _bounce; }
    void setClippingEnabled(bool enabled) { _clipping = enabled; }
    bool isClippingEnabled() const { return _clipping; }

    // Held between the limits; the container is then clamped.
    void setZoomScale(float scale);
    float getZoomScale() const { return _container->getScaleX(); }
    void setMinZoomScale(float scale);
    float getMinZoomScale() const { return _minZoom; }
    void setMaxZoomScale(float scale);
    float getMaxZoomScale() const { return _maxZoom; }

    bool hasTouchMoved() const { return _touchMoved; }

    // The container's top edge at the view's top edge (at once, or moved over `time` seconds).
    void jumpToTop();
    void scrollToTop(float time, bool attenuated = true);

    // A second finger on the view starts a pinch.
    bool claimsTouchAt(const Vec2& worldPoint) const override;

protected:
    ScrollView() = default;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedChildren(const Widget* model) override;

    // The container position clamped as described above.
    Vec2 clampedPosition(const Vec2& position) const;
    void clamp();
    Vec2 topPosition() const;
    float clampZoom(float scale) const;
    void setContainer(Node* container);

    RefPtr<Node> _container;
    Direction _direction = Direction::VERTICAL;
    bool _bounce = false;
    bool _clipping = true;
    float _minZoom = 1.0f;
    float _maxZoom = 1.0f;
    bool _touchMoved = false;
    int _firstTouchId = -1;
    int _secondTouchId = -1;
    Vec2 _firstPoint;   // the fingers' latest points, in the view's space
    Vec2 _secondPoint;
    float _pinchStartDistance = 0.0f;
    float _pinchStartZoom = 1.0f;
};

}  // namespace engine::ui
