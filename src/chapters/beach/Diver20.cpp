/*
 * Takes the air tank from the player and ends the close-up. A drop that passes canMix() reaches
 * mix(), which removes the item, blocks input and fades the tank in on the diver; that sequence
 * then calls close(), which starts the scene fade and pops the layer from its callback.
 */
#include "chapters/beach/Diver20.h"

#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

Diver20* Diver20::create() { return engine::finishCreate(new Diver20()); }

bool Diver20::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {bonbe, "bonbe"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

bool Diver20::canMix() {
    return !given && ItemManager::getInstance()->getCurrentItemType() == ItemIds::AIR_TANK && isFingerOnTarget(touch);
}

void Diver20::mix() {
    if (given) return;
    // Set before anything else happens, so a repeated call can neither remove the item nor start
    // the sequence twice.
    given = true;
    ItemManager::getInstance()->removeItem(ItemIds::AIR_TANK);
    GameManager* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    Diver20* self = this;
    // Fade and hold take 2 s, so the 5 s block still covers 3 s after close() begins.
    bonbe->runAction(engine::Sequence::create(engine::FadeIn::create(TANK_FADE), engine::DelayTime::create(TANK_HOLD),
                                              engine::CallFunc::create([self] { self->close(); })));
}

void Diver20::close() {
    // The fade is the scene's and outlives the layer: it holds the layer until its callback.
    engine::RefPtr<Diver20> self(this);
    SceneManager::getInstance()->fade([self] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::DIVING_WATER, 1.0f);
        // The scene is looked up when the callback runs, and without a running game scene nothing
        // is popped.
        if (GameScene* scene = FrameworkCommon::runningGameScene()) scene->removeObjectLayerIfTop(self.get());
    });
}
