/*
 * Plugs the effector into the open case and replaces the case with the effector game. mix() takes
 * the item, shows the plug and calls close(), whose fade removes this layer before the game is
 * added to the scene.
 */
#include "chapters/night_town/GuitarCaseOpen.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "minigames/EffectorGame.h"

GuitarCaseOpen* GuitarCaseOpen::create() { return engine::finishCreate(new GuitarCaseOpen()); }

void GuitarCaseOpen::update(float) {}
void GuitarCaseOpen::loadLayer() {}

bool GuitarCaseOpen::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{connect, "connect"}, {touchWidget, "touch"}})) return false;
    setMixTapEvent(touchWidget);
    endCloseUp();
    return true;
}

bool GuitarCaseOpen::canMix() {
    return !plugging && ItemManager::getInstance()->getCurrentItemType() == ItemIds::EFFECTOR && isFingerOnTarget(touchWidget);
}

void GuitarCaseOpen::mix() {
    if (plugging) return;
    plugging = true;
    ItemManager::getInstance()->removeItem(ItemIds::EFFECTOR);
    GameManager::getInstance()->beginIgnoringInteractionEvents(BLOCK_TIME);
    GameManager::getInstance()->hiddenButtons(BLOCK_TIME);
    GuitarCaseOpen* self = this;
    // The plug fades in for 1 s and stays for 1 s, so close() starts its fade at 2 s, inside the 5
    // s block.
    connect->runAction(engine::Sequence::create(engine::FadeIn::create(CONNECT_FADE), engine::DelayTime::create(CONNECT_WAIT),
                                                engine::CallFunc::create([self] { self->close(); })));
}

void GuitarCaseOpen::close() {
    // The fade's callback compares against this layer, so the reference keeps it alive until then,
    // even if it has left the scene.
    engine::RefPtr<GuitarCaseOpen> self(this);
    SceneManager::getInstance()->fade([self] {
        GameScene* game = FrameworkCommon::runningGameScene();
        // The game goes onto the corner only when the case itself was the one popped.
        if (!game || game->getCurrentObjectLayer() != self.get()) return;
        game->removeObjectLayer();
        // Run by the scene, because this layer has just been removed and can no longer be relied
        // on to run a delay. The game follows 0.1 s later.
        game->runAction(engine::Sequence::create(engine::DelayTime::create(GAME_DELAY), engine::CallFunc::create([game] {
            game->addObjectLayer(EffectorGame::create());
        })));
    });
}
