/*
 * Turns the goggles used on the water into a fade that pushes the tub's floor. The goggles are not
 * removed here, so the dive can be repeated.
 */
#include "chapters/hotel_day/BathTab12.h"

#include "chapters/hotel_day/BathTabFloor12.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

BathTab12* BathTab12::create() { return engine::finishCreate(new BathTab12()); }

bool BathTab12::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    touch = frontWidget("touch");
    if (!touch) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

bool BathTab12::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::GOGGLES && isFingerOnTarget(touch);
}

void BathTab12::mix() {
    // One dive per use: a tap and a drop together do not push two floors.
    if (diving) return;
    diving = true;
    // The fade belongs to SceneManager, not to this layer, so the callback holds a reference that
    // keeps the layer alive until it has run.
    engine::RefPtr<BathTab12> self(this);
    SceneManager::getInstance()->fade(
        [self] {
            // Cleared before the check below, so that a dive given up there does not block the
            // next one.
            self->diving = false;
            GameScene* game = FrameworkCommon::runningGameScene();
            if (!game || game->getCurrentObjectLayer() != self.get()) return;
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::DIVING, 1.0f);
            self->showNextLayer(BathTabFloor12::create());
        },
        DIVE_FADE);
}
