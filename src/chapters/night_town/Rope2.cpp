/*
 * Handles taking the bond and cutting the rope with the knife. A tap on the rope goes through
 * canMix to mix, which uses up the knife, plays the cut and closes the view. busy is set at the
 * start of mix and not cleared, so one layer cuts once.
 */
#include "chapters/night_town/Rope2.h"

#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

Rope2* Rope2::create() { return engine::finishCreate(new Rope2()); }

bool Rope2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {item, "item"}, {rope, "rope"}, {action, "action"}})) return false;
    setWidgetEvent(touch, [this] {
        if (canMix()) mix();
    });
    setItemEvent(ItemIds::BOND, item);
    endCloseUp();
    return true;
}

void Rope2::loadLayer() { item->setVisible(!ProgressManager::isGot(ItemIds::BOND)); }

// The cut closes this close-up for good: it waits until the bond beside the rope has been taken.
bool Rope2::canMix() {
    // The knife must be the selected item and the finger must be on the touch spot.
    return !busy && ProgressManager::isGot(ItemIds::BOND) &&
           ItemManager::getInstance()->getCurrentItemType() == ItemIds::KNIFE && isFingerOnTarget(touch);
}

void Rope2::mix() {
    if (busy) return;
    busy = true;
    ItemManager::getInstance()->removeItem(ItemIds::KNIFE);
    // The block of 3 seconds covers the whole cut: 1 for the fade, 1 for the wait, then
    // CLOSE_DELAY of 1 before the view leaves.
    GameManager::getInstance()->beginIgnoringInteractionEvents(BLOCK);
    GameManager::getInstance()->hiddenButtons(BLOCK);
    // Made transparent before it is shown, so the picture does not flash up ahead of its fade.
    action->setOpacity(0);
    action->setVisible(true);
    engine::Node* cut = rope;
    Rope2* self = this;
    action->runAction(engine::Sequence::create(
        engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f), engine::CallFunc::create([cut, self] {
            cut->setVisible(false);
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::KNIFE, 1.0f);
            self->close();
        })));
}

void Rope2::close() { closeAfter(CLOSE_DELAY); }
