/*
 * Uncorks the bottle in one timed run: mix uses up the corkscrew and fades in the action picture,
 * then the last step hides the cork and calls close. On later loads the cork is drawn from whether
 * the corkscrew was used.
 */
#include "chapters/evening_town/WineBottle21.h"

#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

WineBottle21* WineBottle21::create() { return engine::finishCreate(new WineBottle21()); }

bool WineBottle21::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{cork, "cork"}, {spot, "touch"}, {action, "action"}})) return false;
    setMixTapEvent(spot);
    endCloseUp();
    return true;
}

void WineBottle21::loadLayer() { cork->setVisible(!ProgressManager::isUsed(ItemIds::EVENING_CORKSCREW)); }

bool WineBottle21::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::EVENING_CORKSCREW && isFingerOnTarget(spot);
}

void WineBottle21::mix() {
    // The corkscrew is removed right below, so its used state also serves as the guard against a
    // second run.
    if (ProgressManager::isUsed(ItemIds::EVENING_CORKSCREW)) return;
    ItemManager::getInstance()->removeItem(ItemIds::EVENING_CORKSCREW);
    // The picture takes 2 s and close waits 1 s more, so the fade starts about 3 s in, well inside
    // the 8 s block.
    GameManager::getInstance()->beginIgnoringInteractionEvents(UNCORK_BLOCK);
    GameManager::getInstance()->hiddenButtons(UNCORK_BLOCK);
    WineBottle21* self = this;
    action->runAction(engine::Sequence::create(engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f),
                                               engine::CallFunc::create([self] {
                                                   // The cork stays drawn under the action picture
                                                   // until now, though the corkscrew is already used,
                                                   // so both must go together.
                                                   self->cork->setVisible(false);
                                                   self->action->setVisible(false);
                                                   SoundManager::getInstance()->soundEffect(
                                                       SoundManager::fileName::CORK, 1.0f);
                                                   self->close();
                                               })));
}

void WineBottle21::close() { closeUnderFade(FADE_AFTER); }
