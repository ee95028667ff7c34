/*
 * Opens the nose close-up on a tap and, once the needle is used up, plays the elephant's departure
 * from loadLayer(). The departure ends in close(), which shares popUnderFade() with ElephantNose1.
 */
#include "chapters/night_town/ElephantView1.h"

#include "chapters/night_town/ElephantNose1.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/LayerDress.h"
#include "framework/SceneManager.h"

ElephantView1* ElephantView1::create() { return engine::finishCreate(new ElephantView1()); }

ElephantView1::~ElephantView1() { LayerDress::forgetTexture(front()); }

bool ElephantView1::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{obj, "obj"}, {touchWidget, "touch"}})) return false;
    ElephantView1* self = this;
    setWidgetEvent(touchWidget, [self] { self->showNextLayer(ElephantNose1::create()); });
    endCloseUp("ElephantView1");
    return true;
}

void ElephantView1::update(float) {}

void ElephantView1::loadLayer() {
    // The condition is recorded before anything is scheduled, so a further loadLayer() during the
    // wait returns here and does not start a second departure.
    if (!ProgressManager::isUsed(ItemIds::NEEDLE) || ProgressManager::isComplete(ConditionIds::ELEPHANT_LEFT)) return;
    ProgressManager::getInstance()->complateCondition(ConditionIds::ELEPHANT_LEFT);
    ElephantView1* self = this;
    // The elephant fades from 3 s to 4 s after this call; the close at 5 s leaves one second of
    // the empty view.
    after(OBJ_FADE_DELAY, [self] { self->obj->runAction(engine::FadeOut::create(OBJ_FADE)); });
    after(CLOSE_DELAY, [self] { self->close(); });
}

void ElephantView1::close() { popUnderFade(this); }

void ElephantView1::popUnderFade(ObjectLayer* layer) {
    // Held by the fade, which outlives the layer when the layer leaves first.
    engine::RefPtr<ObjectLayer> held(layer);
    SceneManager::getInstance()->fade([held] {
        // The scene is looked up when the fade calls back, not when it starts, because it may have
        // changed or gone by then.
        if (GameScene* game = FrameworkCommon::runningGameScene()) game->removeObjectLayerIfTop(held.get());
    });
}

void ElephantView1::mix() {}

bool ElephantView1::canMix() { return false; }
