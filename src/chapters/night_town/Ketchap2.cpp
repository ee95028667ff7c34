/*
 * Turns the brush into the red brush. A tap goes through canMix, which wants the brush selected
 * and the finger on the target, to mix, which blocks input, plays sound and picture, and swaps the
 * items at the end. loadLayer shows the boxes according to the use of cutter and net.
 */
#include "chapters/night_town/Ketchap2.h"

#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/ui/ImageView.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

Ketchap2* Ketchap2::create() { return engine::finishCreate(new Ketchap2()); }

bool Ketchap2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{box, "box"}, {touch, "touch"}, {open, "open"}, {action, "action"}})) return false;
    setWidgetEvent(touch, [this] {
        if (canMix()) mix();
    });
    endCloseUp();
    return true;
}

void Ketchap2::loadLayer() {
    open->setVisible(ProgressManager::isUsed(ItemIds::CUTTER));
    box->setVisible(ProgressManager::isUsed(ItemIds::NET));
}

bool Ketchap2::canMix() {
    return !busy && ItemManager::getInstance()->getCurrentItemType() == ItemIds::BRUSH && isFingerOnTarget(touch);
}

void Ketchap2::mix() {
    if (busy) return;
    busy = true;
    GameManager::getInstance()->beginIgnoringInteractionEvents(BLOCK_TIME);
    GameManager::getInstance()->hiddenButtons(BLOCK_TIME);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::INK, 1.0f, INK_DELAY);
    // Fade in 1.0, wait 0.5, fade out 0.5: the swap comes at 2.0 s, inside the 2.2 s block, and
    // the extra 0.2 s fade ends with that block. The ink sound's 1.0 s delay matches the end of
    // the fade-in.
    action->runAction(engine::Sequence::create(
        engine::FadeIn::create(1.0f), engine::DelayTime::create(0.5f), engine::FadeOut::create(0.5f),
        engine::CallFunc::create([this] {
            action->runAction(engine::FadeOut::create(0.2f));
            ItemManager::getInstance()->removeItem(ItemIds::BRUSH);
            ItemManager::getInstance()->addItem(ItemIds::RED_BRUSH);
            busy = false;
        })));
}

void Ketchap2::close() { closeAfter(1.0f); }
