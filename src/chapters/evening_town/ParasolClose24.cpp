/*
 * Draws the stand from saved progress in loadLayer and lets the ice cream, dropped on "touch",
 * change it in mix. Both go by whether the ice cream is used up, so a stand drawn again later
 * looks as the two fades left it.
 */
#include "chapters/evening_town/ParasolClose24.h"

#include "chapters/evening_town/BackView24.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

ParasolClose24* ParasolClose24::create() { return engine::finishCreate(new ParasolClose24()); }

bool ParasolClose24::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{ice, "ice"}, {touch, "touch"}, {item, "item"}})) return false;
    setItemEvent(ItemIds::EVENING_PHONE_BOX_KEY, item);
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

void ParasolClose24::loadLayer() {
    const bool iced = ProgressManager::isUsed(ItemIds::ICE_CREAM);
    const bool offered = iced && !ProgressManager::isGot(ItemIds::EVENING_PHONE_BOX_KEY);
    // Touch and opacity go together: ice down and key not yet taken gives touch on and 255,
    // anything else gives touch off and 0.
    item->setTouchEnabled(offered);
    item->setOpacity(offered ? 255 : 0);
    ice->setOpacity(iced ? 255 : 0);
}

bool ParasolClose24::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::ICE_CREAM && isFingerOnTarget(touch);
}

void ParasolClose24::mix() {
    if (ProgressManager::isUsed(ItemIds::ICE_CREAM)) return;
    ItemManager::getInstance()->removeItem(ItemIds::ICE_CREAM);
    backview24::blockFor(ICE_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    // The key takes touches before it can be seen; ICE_BLOCK lasts as long as the fade, 1 s.
    item->setTouchEnabled(true);
    item->runAction(engine::FadeIn::create(ICE_FADE));
    ice->runAction(engine::FadeIn::create(ICE_FADE));
}
