/*
 * Gives a coloured layer its own touch listener and routes the listener's events to virtual
 * methods that subclasses can replace. Whether a touch is claimed is decided in claimsTouchAt,
 * which serves both onTouchBegan and the listener's own query. The base versions of the move, end
 * and cancel handlers and of the touch hooks do nothing.
 */
#include "framework/BaseLayer.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/ui/Widget.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"


BaseLayer* BaseLayer::create() { return create(engine::Color4B(0, 0, 0, 0)); }

BaseLayer* BaseLayer::create(const engine::Color4B& color) { return engine::finishCreate(new BaseLayer(), color); }

// Delegates to the virtual overload, so a subclass that overrides only the colour version is still
// initialised through it.
bool BaseLayer::init() { return init(engine::Color4B(0, 0, 0, 0)); }

bool BaseLayer::init(const engine::Color4B& color) {
    // On failure no listener exists, which is why the swallow accessors below test for null.
    if (!initWithColor(color)) return false;
    listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Through the virtual handlers, so that a subclass override is the one that runs.
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    // Gives the listener the same answer as onTouchBegan without a touch object. An override of
    // onTouchBegan alone would let the two disagree.
    listener->claimsTouchAt = [this](const engine::Vec2& point) { return claimsTouchAt(point); };
    // Scene graph priority ties the listener to this node, so layers drawn on top are asked first.
    // The callbacks hold a bare this and are valid only while the layer exists.
    _eventDispatcher->addEventListenerWithSceneGraphPriority(listener.get(), this);
    return true;
}

void BaseLayer::touch(const engine::Vec2&) {}
void BaseLayer::touchMoved(const engine::Vec2&) {}
void BaseLayer::touchEnded(const engine::Vec2&) {}
void BaseLayer::touchCanceled(const engine::Vec2&) {}

// The result decides the rest of the touch: after false, this listener gets no move, end or cancel
// for it.
bool BaseLayer::onTouchBegan(engine::Touch* touch, engine::Event*) { return claimsTouchAt(touch->getLocation()); }

bool BaseLayer::claimsTouchAt(const engine::Vec2& point) const {
    // The scene location against the box in the parent's space: the layers that rely on this
    // sit on full-screen parents at the origin.
    return getBoundingBox().containsPoint(point);
}

void BaseLayer::onTouchMoved(engine::Touch*, engine::Event*) {}
void BaseLayer::onTouchEnded(engine::Touch*, engine::Event*) {}
void BaseLayer::onTouchCancelled(engine::Touch*, engine::Event*) {}

// Changes only whether a claimed touch is kept from listeners further down; which touches are
// claimed stays the same. Has no effect before init has created the listener.
void BaseLayer::setSwallowTouches(bool swallow) {
    if (listener) listener->setSwallowTouches(swallow);
}

bool BaseLayer::isSwallowTouches() const { return listener && listener->isSwallowTouches(); }

void BaseLayer::setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback) {
    FrameworkCommon::setWidgetEvent(widget, std::move(callback), "BaseLayer");
}
