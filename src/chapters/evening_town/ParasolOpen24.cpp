/*
 * Shows the ice on the stand, or fades it in when the ice cream is dropped on "touch". It tests
 * and uses up the same item as ParasolClose24, so ice put down in either close-up is drawn in
 * both.
 */
#include "chapters/evening_town/ParasolOpen24.h"

#include "chapters/evening_town/BackView24.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

ParasolOpen24* ParasolOpen24::create() { return engine::finishCreate(new ParasolOpen24()); }

bool ParasolOpen24::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{ice, "ice"}, {touch, "touch"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

void ParasolOpen24::loadLayer() { ice->setOpacity(ProgressManager::isUsed(ItemIds::ICE_CREAM) ? 255 : 0); }

bool ParasolOpen24::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::ICE_CREAM && isFingerOnTarget(touch);
}

void ParasolOpen24::mix() {
    if (ProgressManager::isUsed(ItemIds::ICE_CREAM)) return;
    ItemManager::getInstance()->removeItem(ItemIds::ICE_CREAM);
    // Keep the block at least as long as ICE_FADE, so that it covers the whole fade; both are 1 s
    // now.
    backview24::blockFor(ICE_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    ice->runAction(engine::FadeIn::create(ICE_FADE));
}
