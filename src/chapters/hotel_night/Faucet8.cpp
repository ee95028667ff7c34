/*
 * Pulls the cork with the corkscrew and hands the player over to the full tub. canMix accepts the
 * corkscrew over the touch spot, and mix uses it up, blocks input and plays the pull. Its last
 * step leads after a delay to close(), which swaps this layer for BathTab8 under a black fade. The
 * corkscrew's used state is the only progress kept, and loadLayer draws the cork from it.
 */
#include "chapters/hotel_night/Faucet8.h"

#include "chapters/hotel_night/BathTab8.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

namespace {
constexpr float SCREW_VOLUME = 0.5f;
}  // namespace

Faucet8* Faucet8::create() { return engine::finishCreate(new Faucet8()); }

bool Faucet8::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{cork, "cork"}, {action, "action"}, {touch, "touch"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

void Faucet8::loadLayer() { cork->setVisible(!ProgressManager::isUsed(ItemIds::HOTEL_CORKSCREW)); }

// Both must hold: the corkscrew is the selected item and the finger is on the spot.
bool Faucet8::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::HOTEL_CORKSCREW && isFingerOnTarget(touch);
}

void Faucet8::mix() {
    // The corkscrew is used up at once: a tap and a drop in the same frame pull only once.
    if (ProgressManager::isUsed(ItemIds::HOTEL_CORKSCREW)) return;
    ItemManager::getInstance()->removeItem(ItemIds::HOTEL_CORKSCREW);
    auto* game = GameManager::getInstance();
    // The 5 s block starts with the pull. The action picture takes 1 s and CLOSE_DELAY another, so
    // the fade is asked for at about 2 s and has some 3 s left under the block.
    game->beginIgnoringInteractionEvents(PULL_BLOCK);
    game->hiddenButtons(PULL_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DHUKUSHI, SCREW_VOLUME);
    Faucet8* self = this;
    action->runAction(engine::Sequence::create(engine::FadeIn::create(ACTION_FADE), engine::CallFunc::create([self] {
                                                   // Cork and action picture go together, once the
                                                   // action picture has fully faded in.
                                                   self->cork->setVisible(false);
                                                   self->action->setVisible(false);
                                                   SoundManager::getInstance()->soundEffect(
                                                       SoundManager::fileName::CORK, 1.0f);
                                                   self->after(CLOSE_DELAY, [self] { self->close(); });
                                               })));
}

void Faucet8::close() {
    // The fade belongs to the scene and outlives this layer; the tub is pushed only when the
    // faucet itself was the layer popped.
    engine::RefPtr<Faucet8> self(this);
    SceneManager::getInstance()->fade([self] {
        GameScene* game = FrameworkCommon::runningGameScene();
        // By the time the fade calls back, the scene may be gone or another layer on top; then
        // nothing is popped or pushed.
        if (!game || game->getCurrentObjectLayer() != self.get()) return;
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::WATER_BATHTAB, 1.0f);
        game->removeObjectLayer();
        // The scene runs the wait, since this layer has just been popped; the tub is created only
        // when the wait ends.
        game->runAction(engine::Sequence::create(
            engine::DelayTime::create(BATHTAB_DELAY),
            engine::CallFunc::create([game] { game->addObjectLayer(BathTab8::create()); })));
    });
}
