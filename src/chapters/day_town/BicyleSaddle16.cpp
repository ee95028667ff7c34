#include "chapters/day_town/BicyleSaddle16.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/GameManager.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

BicyleSaddle16* BicyleSaddle16::create() { return engine::finishCreate(new BicyleSaddle16()); }

bool BicyleSaddle16::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchWidget, "touch"}, {saddle, "saddle"}})) return false;
    setMixTapEvent(touchWidget);
    endCloseUp();
    return true;
}

bool BicyleSaddle16::canMix() {
    // The bicycle leaves with its hub, so the saddle waits until the cleaner in the cage is taken.
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::SADDLE &&
           ProgressManager::isGot(ItemIds::BOARD_CLEANER) && isFingerOnTarget(touchWidget);
}

void BicyleSaddle16::mix() {
    // Used up at once: a second drop while the saddle fades in fits nothing more.
    if (ProgressManager::isUsed(ItemIds::SADDLE)) return;
    ItemManager::getInstance()->removeItem(ItemIds::SADDLE);
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    // The fade is the scene's and outlives the layer: it holds the layer until its callback.
    engine::RefPtr<BicyleSaddle16> self(this);
    saddle->runAction(engine::Sequence::create(
        engine::FadeIn::create(SADDLE_FADE), engine::DelayTime::create(SADDLE_HOLD), engine::CallFunc::create([self] {
            SceneManager::getInstance()->fade([self] {
                SoundManager::getInstance()->soundEffect(SoundManager::fileName::BICYCLE_BELL, 1.0f);
                self->close();
            });
        })));
}

void BicyleSaddle16::close() { closeAfter(0.0f, LAYERS_LEFT); }
