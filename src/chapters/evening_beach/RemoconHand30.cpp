/*
 * Runs the remote's button from press to drone. press records the call, blocks input and flashes
 * obj, then close fades this view out, and the running scene adds the drone's layer after a short
 * delay. The later steps run on the scene and capture nothing from here, because this close-up has
 * left by then.
 */
#include "chapters/evening_beach/RemoconHand30.h"

#include "chapters/evening_beach/BeachSteps.h"
#include "chapters/evening_beach/Drone31.h"
#include "data/ConditionIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/SoundManager.h"

RemoconHand30* RemoconHand30::create() { return engine::finishCreate(new RemoconHand30()); }

bool RemoconHand30::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{obj, "obj"}, {touch, "touch"}})) return false;
    RemoconHand30* self = this;
    setWidgetEvent(touch, [self] { self->press(); });
    endCloseUp();
    return true;
}

// Tests the landing, not the call: with the drone called but not yet landed, the button is shown
// again.
void RemoconHand30::loadLayer() { touch->setVisible(!ProgressManager::isComplete(ConditionIds::DRONE_LANDED)); }

void RemoconHand30::press() {
    // pressed belongs to this instance and is never reset, so one opening of the view gives one
    // call at most.
    if (pressed || !touch->isVisible()) return;
    pressed = true;
    beachsteps::blockAll(BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BTN_PUSH, 1.0f);
    ProgressManager::getInstance()->complateCondition(ConditionIds::DRONE_CALLED);
    touch->setVisible(false);
    RemoconHand30* self = this;
    // Half a second in and half a second out, so close is called 1 s after the press.
    obj->runAction(engine::Sequence::create(engine::FadeIn::create(OBJ_FADE), engine::FadeOut::create(OBJ_FADE),
                                            engine::CallFunc::create([self] { self->close(); })));
}

void RemoconHand30::close() {
    closeUnderFade(CLOSE_WAIT, [] {
        // This close-up is gone: the drone comes over the room, pushed by the scene.
        GameScene* game = FrameworkCommon::runningGameScene();
        // The running scene is looked up here and again after the 0.1 s delay instead of being
        // captured, since it may have changed in between. If either lookup gives null, no drone is
        // added.
        if (!game) return;
        game->runAction(engine::Sequence::create(engine::DelayTime::create(DRONE_DELAY), engine::CallFunc::create([] {
            if (GameScene* scene = FrameworkCommon::runningGameScene())
                if (Drone31* drone = Drone31::create()) scene->addObjectLayer(drone);
        })));
    });
}
