/*
 * Plays the dolphins from init on and, when the binoculars are used, zooms the front view and
 * moves to the next close-up under a fade. The zooming flag spans the time from the use to the
 * fade's callback, and canMix and mix both refuse while it is set.
 */
#include "chapters/beach/BeachNet19.h"

#include "chapters/beach/BeachNetBinoculars19.h"
#include "chapters/beach/DolphinJumps.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"

namespace {
const DolphinJumps::Form NET_DOLPHINS{.frameInterval = 0.55f, .rise = 80.0f};
}

BeachNet19* BeachNet19::create() { return engine::finishCreate(new BeachNet19()); }

bool BeachNet19::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchSpot, "touch"}, {dolphins[0], "1"}, {dolphins[1], "2"}, {dolphins[2], "3"}}))
        return false;
    setMixTapEvent(touchSpot);
    endCloseUp();
    action();
    return true;
}

bool BeachNet19::canMix() {
    return !zooming && ItemManager::getInstance()->getCurrentItemType() == ItemIds::BEACH_BINOCULARS &&
           isFingerOnTarget(touchSpot);
}

void BeachNet19::mix() {
    if (zooming) return;
    zooming = true;
    front()->runAction(engine::EaseInOut::create(engine::ScaleTo::create(ZOOM_TIME, ZOOM_SCALE), ZOOM_RATE));
    // The counted reference keeps the layer alive until the fade's callback has run, even if it
    // leaves the scene meanwhile.
    engine::RefPtr<BeachNet19> self(this);
    SceneManager::getInstance()->fade([self] {
        BeachNet19* net = self.get();
        net->zooming = false;
        // Stopped first, since a zoom still running would overwrite the scale set next. Both come
        // before the check for the top layer, so the net is restored even when no view opens.
        net->front()->stopAllActions();
        net->front()->setScale(REST_SCALE);
        GameScene* game = FrameworkCommon::runningGameScene();
        if (!game || game->getCurrentObjectLayer() != net) {
            engine::log("%s: no longer on top; the view through the binoculars is not shown", LAYER_NAME);
            return;
        }
        net->showNextLayer(BeachNetBinoculars19::create());
    });
}

void BeachNet19::action() { DolphinJumps::together(this, {dolphins[0], dolphins[1], dolphins[2]}, NET_DOLPHINS); }
