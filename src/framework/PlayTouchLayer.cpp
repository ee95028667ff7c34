/*
 * Passes a cancelled touch to the base handler first, then gives its location to the scene if one
 * is set.
 */
#include "framework/PlayTouchLayer.h"

#include "engine/base/Create.h"
#include "engine/input/Touch.h"
#include "framework/Scene.h"

PlayTouchLayer* PlayTouchLayer::create() { return engine::finishCreate(new PlayTouchLayer()); }

void PlayTouchLayer::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    Interface::onTouchCancelled(touch, event);
    if (scene) scene->touchCancelled(touch->getLocation());
}
