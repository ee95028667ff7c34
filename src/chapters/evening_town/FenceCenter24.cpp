/*
 * Shows the gate, with its wire until the nipper is used, and leads a tap to the beach. tapGate
 * raises toBeach and starts the fade; the fade's callback lowers it again and pushes the beach.
 */
#include "chapters/evening_town/FenceCenter24.h"

#include "chapters/evening_beach/BeachEvening_29_33.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"

FenceCenter24* FenceCenter24::create() { return engine::finishCreate(new FenceCenter24()); }

bool FenceCenter24::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {fence1, "fence1"}})) return false;
    FenceCenter24* self = this;
    setWidgetEvent(touch, [self] { self->tapGate(); });
    endCloseUp();
    return true;
}

void FenceCenter24::loadLayer() { fence1->setVisible(!ProgressManager::isUsed(ItemIds::EVENING_NIPPER)); }

void FenceCenter24::tapGate() {
    if (toBeach) return;
    toBeach = true;
    // Keeps the layer alive until the callback has run, even if it is closed during the fade. In
    // that case the check for the current layer fails and no beach is pushed.
    engine::RefPtr<FenceCenter24> held(this);
    SceneManager::getInstance()->fade(
        [held] {
            held->toBeach = false;
            GameScene* game = FrameworkCommon::runningGameScene();
            if (game && game->getCurrentObjectLayer() == held.get()) held->showNextLayer(BeachEvening_29_33::create());
        },
        BEACH_FADE);
}
