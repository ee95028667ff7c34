/*
 * Lets the extinguisher put out the fire and then frees the nipper behind it. A drop passes
 * canMix(), and mix() spends the item, blocks input and plays the spray as one timed chain. Later
 * redraws in loadLayer() need only the item's used state to leave the fire and its tap area
 * hidden.
 */
#include "chapters/evening_hotel/Fireplace27.h"

#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/core/ParticleSystemQuad.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

Fireplace27* Fireplace27::create() { return engine::finishCreate(new Fireplace27()); }

bool Fireplace27::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {nipper, "nipper"}, {fire, "fire"}, {action, "action"}, {particle, "particle"}}))
        return false;
    // Stopped here so nothing sprays until mix() resets the system.
    particle->stopSystem();
    setItemEvent(ItemIds::EVENING_NIPPER, nipper);
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

void Fireplace27::loadLayer() {
    const bool fireOut = ProgressManager::isUsed(ItemIds::FIRE_EXTINGUISHER);
    fire->setVisible(!fireOut);
    touch->setVisible(!fireOut);
}

bool Fireplace27::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::FIRE_EXTINGUISHER && isFingerOnTarget(touch);
}

void Fireplace27::mix() {
    // Used up at once: a second drop during the spray finds nothing to put out.
    if (ProgressManager::isUsed(ItemIds::FIRE_EXTINGUISHER)) return;
    ItemManager::getInstance()->removeItem(ItemIds::FIRE_EXTINGUISHER);
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    engine::ui::Widget* flame = fire;
    engine::ui::Widget* area = touch;
    engine::ParticleSystemQuad* spray = particle;
    // The action picture takes 1 + 1 = 2 s to fade in and hold, then the spray starts. The flame
    // waits 1 s and fades for 1 s, so at 4 s the spray stops and the tap area goes. The picture's
    // own 2 s wait ends at the same 4 s, and its 1 s fade fills the 5 s block.
    action->runAction(engine::Sequence::create(
        engine::FadeIn::create(ACTION_FADE), engine::DelayTime::create(ACTION_HOLD),
        engine::CallFunc::create([flame, area, spray] {
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::SPRAY, 1.0f);
            spray->resetSystem();
            flame->runAction(engine::Sequence::create(engine::DelayTime::create(FIRE_WAIT),
                                                      engine::FadeOut::create(FIRE_FADE),
                                                      engine::CallFunc::create([area, spray] {
                                                          spray->stopSystem();
                                                          area->setVisible(false);
                                                      })));
        }),
        engine::DelayTime::create(ACTION_WAIT), engine::FadeOut::create(ACTION_FADE)));
}
