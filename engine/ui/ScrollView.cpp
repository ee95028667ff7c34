/*
 * Moves and scales one container node under a fixed view. Drags, pinches, jumps and size changes
 * work out a wanted position and pass it through clampedPosition(), which pulls the container's
 * box back within the limits. The first finger goes through Widget's touch handling and drags; a
 * second one is tracked here alone and turns the drag into a pinch. Both fingers' points are kept
 * in the view's space, which stays still while the container moves.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/actions/MoveTo.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"

namespace engine::ui {

namespace {
// Marks the move started by scrollToTop(), so that it can be stopped without touching the
// container's other actions.
constexpr int kScrollActionTag = 0x5C70;
}

ScrollView* ScrollView::create() { return engine::finishCreate(new ScrollView()); }

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    return engine::finishCreate(new ScrollView(), &ScrollView::initWithViewSize, viewSize, container);
}

bool ScrollView::init() { return initWithViewSize(Size::ZERO, nullptr); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Widget::init()) return false;
    _anchorPoint = Vec2::ANCHOR_BOTTOM_LEFT;
    setTouchEnabled(true);
    if (container && container->getParent()) {
        log("ScrollView: the container already has a parent; a fresh one is used");
        container = nullptr;
    }
    if (!container) {
        container = Widget::create();
        container->setContentSize(viewSize);
    }
    setContainer(container);
    // The qualified call bypasses the overrides, so neither the clamp here nor a subclass's layout
    // runs during init.
    Widget::setContentSize(viewSize);
    return true;
}

// The calls are qualified with Node because this class's addChild() forwards to _container:
// unqualified, it would add the container to itself. The old container is detached while
// _container still refers to it.
void ScrollView::setContainer(Node* container) {
    if (_container) Node::removeChild(_container.get(), true);
    _container = container;
    Node::addChild(container, 0, container->getName());
}

Node::Description ScrollView::describe() const { return {"ScrollView", ""}; }

// Until a container is set, children go to the view itself.
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!_container) {
        Node::addChild(child, localZOrder, name);
        return;
    }
    _container->addChild(child, localZOrder, name);
}

void ScrollView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    if (_container) clamp();
}

void ScrollView::setInnerContainerSize(const Size& size) {
    _container->setContentSize(size);
    _container->setPosition(topPosition());
    clamp();
}

void ScrollView::setInnerContainerPosition(const Vec2& position) { _container->setPosition(clampedPosition(position)); }

// Moving the position by delta moves the bounding box by the same amount, so the box can be tested
// at the new place without moving the node. Each axis is then corrected by itself.
Vec2 ScrollView::clampedPosition(const Vec2& position) const {
    Vec2 delta = position - _container->getPosition();
    Rect box = _container->getBoundingBox();
    box.origin += delta;
    const Size& view = getContentSize();
    // With a view 100 long, a box at 20..320 is shifted by -20 and one at -250..50 by +50, so no
    // gap shows. A shorter box at -10..30 is shifted by +10 to lie inside.
    auto shift = [](float min, float max, float length) {
        if (max - min >= length) {
            if (min > 0.0f) return -min;
            if (max < length) return length - max;
        } else {
            if (min < 0.0f) return -min;
            if (max > length) return length - max;
        }
        return 0.0f;
    };
    Vec2 clamped = position;
    clamped.x += shift(box.getMinX(), box.getMaxX(), view.width);
    clamped.y += shift(box.getMinY(), box.getMaxY(), view.height);
    return clamped;
}

void ScrollView::clamp() { _container->setPosition(clampedPosition(_container->getPosition())); }

// For a view 100 high and a box from 0 to 300, y drops by 200, which brings the box's top to 100.
Vec2 ScrollView::topPosition() const {
    // Where the container's box has its top-left corner at the view's top-left corner.
    Rect box = _container->getBoundingBox();
    Vec2 position = _container->getPosition();
    position.x -= box.getMinX();
    position.y += getContentSize().height - box.getMaxY();
    return position;
}

// std::clamp needs a lower bound no greater than the upper one, so the minimum wins when the
// limits cross: minimum 2 and maximum 1 give 2.
float ScrollView::clampZoom(float scale) const { return std::clamp(scale, _minZoom, std::max(_minZoom, _maxZoom)); }

void ScrollView::setZoomScale(float scale) {
    _container->setScale(clampZoom(scale));
    clamp();
}

// Setting the current zoom again brings it within the new limit at once.
void ScrollView::setMinZoomScale(float scale) {
    _minZoom = scale;
    setZoomScale(getZoomScale());
}

void ScrollView::setMaxZoomScale(float scale) {
    _maxZoom = scale;
    setZoomScale(getZoomScale());
}

void ScrollView::jumpToTop() {
    // A scroll still running would go on to overwrite the position set here.
    _container->stopActionByTag(kScrollActionTag);
    _container->setPosition(clampedPosition(topPosition()));
}

void ScrollView::scrollToTop(float time, bool) {
    if (time <= 0.0f) {
        jumpToTop();
        return;
    }
    _container->stopActionByTag(kScrollActionTag);
    // The target is fixed when the scroll starts; a later change of the container's size does not
    // alter it.
    Action* move = MoveTo::create(time, clampedPosition(topPosition()));
    move->setTag(kScrollActionTag);
    _container->runAction(move);
}

// --- touches

bool ScrollView::claimsTouchAt(const Vec2& worldPoint) const {
    if (!_touching) return Widget::claimsTouchAt(worldPoint);
    // During a touch there is room for one more finger; a third is refused.
    return _secondTouchId == -1 && isTouchable() && hitTest(worldPoint);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    if (!_touching) {
        if (!Widget::onTouchBegan(touch, event)) return false;
        _firstTouchId = touch->getId();
        _secondTouchId = -1;
        _firstPoint = convertToNodeSpace(touch->getLocation());
        _touchMoved = false;
        // Touching the view halts a running scroll, so the drag starts from where the content is
        // now.
        _container->stopActionByTag(kScrollActionTag);
        return true;
    }
    // A second finger (the host allows it only with multi-touch on) starts a pinch.
    if (!claimsTouchAt(touch->getLocation())) return false;
    _secondTouchId = touch->getId();
    _secondPoint = convertToNodeSpace(touch->getLocation());
    // The zoom is computed from these two starting values at each move, so rounding does not build
    // up over the pinch.
    _pinchStartDistance = _firstPoint.distance(_secondPoint);
    _pinchStartZoom = getZoomScale();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    if (!_touching) return;
    Vec2 point = convertToNodeSpace(touch->getLocation());
    Vec2 before = _container->getPosition();
    float zoomBefore = getZoomScale();
    if (_secondTouchId != -1 && (touch->getId() == _firstTouchId || touch->getId() == _secondTouchId)) {
        (touch->getId() == _firstTouchId ? _firstPoint : _secondPoint) = point;
        float distance = _firstPoint.distance(_secondPoint);
        // Fingers that began on the same point give no ratio to zoom by, and dividing by zero must
        // be avoided.
        if (_pinchStartDistance > 0.0f) {
            // Zoom about the fingers' midpoint: the content point under it stays under it.
            Vec2 middle = (_firstPoint + _secondPoint) * 0.5f;
            // Taken before the scale changes; afterwards the same content point is mapped back and
            // the container moved by the difference. Fingers going from 100 to 150 apart turn zoom
            // 1 into 1.5, or 1.2 if that is the maximum.
            Vec2 contentPoint = _container->getParentToNodeTransform().apply(middle);
            _container->setScale(clampZoom(_pinchStartZoom * distance / _pinchStartDistance));
            Vec2 moved = _container->getNodeToParentTransform().apply(contentPoint);
            _container->setPosition(clampedPosition(_container->getPosition() + (middle - moved)));
        }
    } else if (touch->getId() == _firstTouchId) {
        Vec2 delta = point - _firstPoint;
        // Each move is measured from the previous one. The pinch branch updates this point too, so
        // dragging resumes without a jump when the second finger lifts.
        _firstPoint = point;
        if (_direction == Direction::NONE || _direction == Direction::VERTICAL) delta.x = 0.0f;
        if (_direction == Direction::NONE || _direction == Direction::HORIZONTAL) delta.y = 0.0f;
        _container->setPosition(clampedPosition(before + delta));
    } else {
        return;
    }
    // Compared after clamping: a drag against an edge that shifts nothing does not count as
    // movement.
    if (_container->getPosition() != before || getZoomScale() != zoomBefore) _touchMoved = true;
    if (touch->getId() == _firstTouchId) Widget::onTouchMoved(touch, event);
}

// Lifting the second finger returns to dragging. Lifting the first ends the whole gesture, even if
// the second is still down.
void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    if (touch->getId() == _secondTouchId) {
        _secondTouchId = -1;
        return;
    }
    if (touch->getId() != _firstTouchId) return;
    _firstTouchId = -1;
    _secondTouchId = -1;
    Widget::onTouchEnded(touch, event);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    if (touch->getId() == _secondTouchId) {
        _secondTouchId = -1;
        return;
    }
    if (touch->getId() != _firstTouchId) return;
    _firstTouchId = -1;
    _secondTouchId = -1;
    Widget::onTouchCancelled(touch, event);
}

// --- clone

Widget* ScrollView::createCloneInstance() const { return ScrollView::create(); }

// The limits are assigned directly, so the container is neither rescaled nor clamped here.
void ScrollView::copySpecialProperties(const Widget* model) {
    const auto* view = dynamic_cast<const ScrollView*>(model);
    if (!view) return;
    _direction = view->_direction;
    _bounce = view->_bounce;
    _clipping = view->_clipping;
    _minZoom = view->_minZoom;
    _maxZoom = view->_maxZoom;
}

void ScrollView::copyClonedChildren(const Widget* model) {
    const auto* view = dynamic_cast<const ScrollView*>(model);
    if (!view) return;
    // The copy replaces the fresh container made by create(). If it cannot be made, the fresh one
    // stays in use.
    if (Node* container = cloneNode(view->_container.get())) {
        setContainer(container);
    } else {
        log("ScrollView::clone: the container of \"%s\" cannot be copied", view->getName().c_str());
    }
}

}  // namespace engine::ui
