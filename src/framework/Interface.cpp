/*
 * Passes the touches of one screen layer to one scene. init registers a listener whose callbacks
 * run this object's virtual methods, and setScene names the receiver, which may come later or be
 * null again. The pointer is therefore tested at the moment a touch arrives.
 */
#include "framework/Interface.h"

#include "engine/base/Create.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "framework/Scene.h"

Interface* Interface::create() { return engine::finishCreate(new Interface()); }

bool Interface::init() {
    if (!engine::Layer::init()) return false;
    scene = nullptr;
    listener = engine::EventListenerTouchOneByOne::create();
    // Without swallowing, listeners further down still receive the touch that this layer has
    // claimed.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    listener->claimsTouchAt = [this](const engine::Vec2& point) { return claimsTouchAt(point); };
    _eventDispatcher->addEventListenerWithSceneGraphPriority(listener.get(), this);
    return true;
}

void Interface::setScene(Vesk::Scene* target) { scene = target; }

bool Interface::claimsTouchAt(const engine::Vec2&) const { return scene != nullptr; }

// Returning false drops the whole touch: the dispatcher sends no move or end for it, so a scene
// set while a finger is down hears nothing until the next touch.
bool Interface::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!claimsTouchAt(touch->getLocation())) return false;
    scene->touch(touch->getLocation());
    return true;
}

void Interface::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (scene) scene->touchMoved(touch->getLocation());
}

void Interface::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (scene) scene->touchEnded(touch->getLocation());
}

void Interface::onTouchCancelled(engine::Touch*, engine::Event*) {}
