/*
 * Turns touches from the dispatcher into BEGAN, MOVED, ENDED, CANCELED and click callbacks, and
 * copies widget trees. init() wires a one-by-one listener to the handlers, and onTouchBegan claims
 * a touch through claimsTouchAt and sets _touching, without which the move, end and cancel
 * handlers do nothing. The enabled flags, visibility up the parent chain and the world-space box
 * together decide whether a touch is claimed. Cloning makes a fresh instance through a virtual
 * factory, copies the class's fields, then the node's, then the children, going back through
 * clone() for each nested widget.
 */
#include "engine/ui/Widget.h"

#include <cmath>
#include <typeinfo>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/core/Label.h"
#include "engine/core/Sprite.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/io/SpriteFrame.h"
#include "engine/io/SpriteFrameCache.h"
#include "engine/io/TextureCache.h"

namespace engine::ui {

Widget* Widget::create() { return engine::finishCreate(new Widget()); }

// The listener's lambdas hold a bare pointer to this widget, so the listener has to leave the
// dispatcher before the widget is gone.
Widget::~Widget() {
    if (_touchListener) _eventDispatcher->removeEventListener(_touchListener.get());
}

bool Widget::init() {
    if (!Node::init()) return false;
    _touchListener = EventListenerTouchOneByOne::create();
    // The setters skip the listener while it does not exist, so flags set before init() are handed
    // over here.
    _touchListener->setSwallowTouches(_swallowTouches);
    _touchListener->setEnabled(_touchEnabled);
    _touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    _touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    _touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    _touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    _touchListener->claimsTouchAt = [this](const Vec2& p) { return claimsTouchAt(p); };
    _eventDispatcher->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
    return true;
}

Node::Description Widget::describe() const { return {"Widget", ""}; }

void Widget::onEnter() {
    // Removal with cleanup drops the node's listeners; a widget added again takes touches again.
    if (_touchListener && !_touchListener->isRegistered())
        _eventDispatcher->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
    Node::onEnter();
}

// Also overwrites the bright flag, but only on a real change: setting the same state again leaves
// a separately chosen bright value alone. Inside the BEGAN handler no CANCELED is sent, because
// onTouchBegan checks the flags itself afterwards.
void Widget::setEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    _bright = enabled;
    if (!enabled && _touching && !_inBeganHandler) cancelTouch();
}

void Widget::setTouchEnabled(bool enabled) {
    if (_touchEnabled == enabled) return;
    _touchEnabled = enabled;
    if (_touchListener) _touchListener->setEnabled(enabled);
    // Disabled inside its own began handler the widget simply does not claim (the dispatcher sees
    // the disabled listener); later in the touch it ends the touch with CANCELED.
    if (!enabled && _touching && !_inBeganHandler) cancelTouch();
}

void Widget::setSwallowTouches(bool swallow) {
    _swallowTouches = swallow;
    if (_touchListener) _touchListener->setSwallowTouches(swallow);
}

// The walk starts at the widget itself, so its own hidden state counts as well as that of its
// parents.
bool Widget::isAncestorsVisible() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool Widget::isTouchable() const { return _enabled && _touchEnabled && isAncestorsVisible(); }

bool Widget::hitTest(const Vec2& worldPoint) const {
    const Size& size = getContentSize();
    AffineTransform toWorld = getNodeToWorldTransform();
    // A box squashed to nothing (zero size or zero scale) takes no touch: the extent of the world
    // box around it, without making the box.
    float worldWidth = std::fabs(toWorld.a) * size.width + std::fabs(toWorld.c) * size.height;
    // Example: a 100 x 50 box turned by 90 degrees has a = d = 0 and |b| = |c| = 1, so its world
    // extent is 50 wide and 100 high. With a scale of 0 both sums are 0 and the test ends before
    // inverse(), which has no meaning for such a transform. The negated comparisons turn away NaN
    // too.
    float worldHeight = std::fabs(toWorld.b) * size.width + std::fabs(toWorld.d) * size.height;
    if (!(worldWidth > 0.0f) || !(worldHeight > 0.0f)) return false;
    Vec2 local = toWorld.inverse().apply(worldPoint);
    return Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local);
}

bool Widget::claimsTouchAt(const Vec2& worldPoint) const {
    // One touch at a time; the cheap flags before the box and the ancestors.
    if (_touching || !_enabled || !_touchEnabled) return false;
    return hitTest(worldPoint) && isAncestorsVisible();
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    const Vec2& point = touch->getLocation();
    if (!claimsTouchAt(point)) return false;
    // The callback may drop the last outside reference to the widget; this one keeps it alive for
    // the member accesses that follow. The move, end and cancel paths do the same.
    RefPtr<Widget> self(this);
    _touchBeganPosition = point;
    _touchMovePosition = point;
    // Set before the callback runs, so isTouchInProgress() is already true in the BEGAN handler
    // and a second touch is declined by claimsTouchAt.
    _touching = true;
    setHighlighted(true);
    _inBeganHandler = true;
    fireTouchEvent(TouchEventType::BEGAN);
    _inBeganHandler = false;
    // The handler turned the widget off: the touch is given up quietly, with no CANCELED after the
    // BEGAN.
    if (!_touchEnabled || !_enabled) {
        _touching = false;
        setHighlighted(false);
        return false;
    }
    // Not simply true: a cancel that arrives while the callback runs has already cleared the flag,
    // and the touch must not be claimed then.
    return _touching;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    if (!_touching) return;
    RefPtr<Widget> self(this);
    _touchMovePosition = touch->getLocation();
    // The highlight follows the finger: off when it slides out of the box, on again when it
    // returns. MOVED is sent in both cases, and the touch stays claimed.
    setHighlighted(isAncestorsVisible() && hitTest(_touchMovePosition));
    fireTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    if (!_touching) return;
    RefPtr<Widget> self(this);
    _touchEndPosition = touch->getLocation();
    // Cleared before the callbacks, so a handler that disables the widget in ENDED does not set
    // off a CANCELED for a touch that is already over.
    _touching = false;
    setHighlighted(false);
    if (isAncestorsVisible() && hitTest(_touchEndPosition)) {
        fireTouchEvent(TouchEventType::ENDED);
        fireClick();
    } else {
        fireTouchEvent(TouchEventType::CANCELED);
    }
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    if (!_touching) return;
    _touchEndPosition = touch->getLocation();
    cancelTouch();
}

// The flag is dropped before the callback for the same reason as in onTouchEnded: disabling the
// widget from a CANCELED handler would otherwise come back here.
void Widget::cancelTouch() {
    RefPtr<Widget> self(this);
    _touching = false;
    setHighlighted(false);
    fireTouchEvent(TouchEventType::CANCELED);
}

void Widget::fireTouchEvent(TouchEventType type) {
    // A copy: the callback may bind a new one (which replaces this one) while it runs.
    if (ccWidgetTouchCallback callback = _touchCallback) callback(this, type);
}

void Widget::fireClick() {
    // The copy is also the test: an unset std::function converts to false, so a widget without a
    // click callback does nothing.
    if (ccWidgetClickCallback callback = _clickCallback) callback(this);
}

RefPtr<Texture2D> Widget::loadPicture(const std::string& file, TextureResType type, Size& size) {
    size = Size::ZERO;
    if (file.empty()) return nullptr;
    if (type == TextureResType::PLIST) {
        SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(file);
        if (!frame) {
            log("Widget: no sprite frame \"%s\"", file.c_str());
            return nullptr;
        }
        // The size is the frame's own, while the texture is the one loaded from the file the frame
        // belongs to, so the two need not match.
        size = frame->getOriginalSize();
        return RefPtr<Texture2D>(TextureCache::getInstance().addImage(frame->getTextureFilename()));
    }
    RefPtr<Texture2D> texture(TextureCache::getInstance().addImage(file));
    if (texture) size = texture->getContentSize();
    return texture;
}

// --- clone

Widget* Widget::clone() const {
    // Copying recurses once per level.
    if (isTreeDeeperThan(MAX_TREE_DEPTH)) {
        log("Widget::clone: \"%s\" has more than %d levels; not copied", _name.c_str(), MAX_TREE_DEPTH);
        return nullptr;
    }
    // Virtual, so a derived widget supplies an instance of its own class; one that returns null
    // makes the whole clone null.
    Widget* copy = createCloneInstance();
    if (!copy) return nullptr;
    copy->copyProperties(this);
    copy->copyClonedChildren(this);
    return copy;
}

Widget* Widget::createCloneInstance() const { return Widget::create(); }

void Widget::copySpecialProperties(const Widget*) {}

void Widget::copyNodeProperties(Node* to, const Node* from) {
    to->setName(from->getName());
    to->setTag(from->getTag());
    to->setIgnoreAnchorPointForPosition(from->isIgnoreAnchorPointForPosition());
    to->setAnchorPoint(from->getAnchorPoint());
    to->setContentSize(from->getContentSize());
    to->setPosition(from->getPosition());
    to->setScaleX(from->getScaleX());
    to->setScaleY(from->getScaleY());
    to->setRotation(from->getRotation());
    to->setVisible(from->isVisible());
    to->setCascadeOpacityEnabled(from->isCascadeOpacityEnabled());
    to->setCascadeColorEnabled(from->isCascadeColorEnabled());
    to->setOpacity(from->getOpacity());
    to->setColor(from->getColor());
    to->setOpacityModifyRGB(from->isOpacityModifyRGB());
    to->setLocalZOrder(from->getLocalZOrder());
    to->setGlobalZOrder(from->getGlobalZOrder());
}

void Widget::copyProperties(const Widget* model) {
    // The class's own fields first: loading a picture may set the content size, which the
    // model's size then overrides.
    copySpecialProperties(model);
    copyNodeProperties(this, model);
    setEnabled(model->_enabled);
    // setEnabled may just have changed the bright flag, so the model's value is put back after it.
    // A model that is enabled but not bright keeps that combination.
    _bright = model->_bright;
    setTouchEnabled(model->_touchEnabled);
    setSwallowTouches(model->_swallowTouches);
}

// Returns null for a node it cannot reproduce, and the caller then logs and leaves out that child
// with its whole subtree. Widgets go through clone(), which copies their children itself; the loop
// at the end serves sprites, labels and plain nodes.
Node* Widget::cloneNode(const Node* node) {
    if (const auto* widget = dynamic_cast<const Widget*>(node)) return widget->clone();
    Node* copy = nullptr;
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        // The exact type is required: a class derived from Sprite would otherwise come out as a
        // plain Sprite without its own state. Labels and plain nodes are held to the same rule.
        if (typeid(*sprite) != typeid(Sprite)) return nullptr;
        Sprite* s = Sprite::create(sprite->getTextureFile());
        if (s) {
            s->setFlippedX(sprite->isFlippedX());
            s->setFlippedY(sprite->isFlippedY());
        }
        copy = s;
    } else if (const auto* label = dynamic_cast<const Label*>(node)) {
        if (typeid(*label) != typeid(Label)) return nullptr;
        Label* l = Label::createWithTTF(label->getString(), label->getFontFile(), label->getFontSize(),
                                        label->getDimensions(), label->getHorizontalAlignment(),
                                        label->getVerticalAlignment());
        if (l) {
            l->setTextColor(label->getTextColor());
            if (label->isShadowEnabled())
                l->enableShadow(label->getShadowColor(), label->getShadowOffset(), label->getShadowBlurRadius());
        }
        copy = l;
    } else if (typeid(*node) == typeid(Node)) {
        copy = Node::create();
    }
    if (!copy) return nullptr;
    copyNodeProperties(copy, node);
    for (const Node* child : node->getChildren()) {
        if (Node* c = cloneNode(child)) {
            copy->addChild(c, child->getLocalZOrder());
        } else {
            log("Widget::clone: \"%s\" (%s) cannot be copied; left out", child->getName().c_str(),
                child->describe().type.c_str());
        }
    }
    return copy;
}

// Uses the model's child order and z-orders. A child that cannot be copied costs only its own
// branch; its siblings are still added.
void Widget::copyClonedChildren(const Widget* model) {
    for (const Node* child : model->getChildren()) {
        if (Node* c = cloneNode(child)) {
            addChild(c, child->getLocalZOrder());
        } else {
            log("Widget::clone: \"%s\" (%s) cannot be copied; left out", child->getName().c_str(),
                child->describe().type.c_str());
        }
    }
}

}  // namespace engine::ui
