/*
 * Swaps the empty ice dish for a filled one. canMix asks that the dish is the current item and the
 * finger is over the touch area; mix removes the dish and adds its filled form.
 */
#include "chapters/evening_town/IceCase22.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "engine/base/Create.h"

IceCase22* IceCase22::create() { return engine::finishCreate(new IceCase22()); }

bool IceCase22::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}})) return false;
    endCloseUp();
    setMixTapEvent(touch);
    return true;
}

bool IceCase22::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::ICE_DISHER && isFingerOnTarget(touch);
}

void IceCase22::mix() {
    ItemManager* items = ItemManager::getInstance();
    items->removeItem(ItemIds::ICE_DISHER);
    items->addItem(ItemIds::ICE_DISHER_WITH_ICE);
}
