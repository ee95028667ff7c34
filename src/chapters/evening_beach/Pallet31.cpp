/*
 * Lets the paints be dropped on the palette and fades the red in. canMix gates the drop, mix uses
 * the paints up and animates, and loadLayer rebuilds the same picture from the used flags.
 */
#include "chapters/evening_beach/Pallet31.h"

#include "chapters/evening_beach/BeachSteps.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

Pallet31* Pallet31::create() { return engine::finishCreate(new Pallet31()); }

bool Pallet31::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {red, "red"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

void Pallet31::loadLayer() {
    // Red shows only between two uses: it is 0 before the paints are used, 255 after, and 0 again
    // once the broken brush is used.
    red->setOpacity(ProgressManager::isUsed(ItemIds::PAINTS) && !ProgressManager::isUsed(ItemIds::BRUSH_BROKEN) ? 255
                                                                                                                : 0);
}

bool Pallet31::canMix() {
    return !ProgressManager::isUsed(ItemIds::PAINTS) &&
           ItemManager::getInstance()->getCurrentItemType() == ItemIds::PAINTS && isFingerOnTarget(touch);
}

void Pallet31::mix() {
    ItemManager::getInstance()->removeItem(ItemIds::PAINTS);
    beachsteps::blockAll(PAINT_TIME);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::INK, 1.0f);
    // Lasts as long as the block, so input returns when the red is full.
    red->runAction(engine::FadeIn::create(PAINT_TIME));
}
