/*
 * Lets the worm be put on the fishing hook. canMix checks the item in hand and the finger, then
 * mix takes the worm from the bar and fades its picture in; the hooked flag, never reset, limits
 * this to once per close-up.
 */
#include "chapters/evening_beach/FishingYarn30.h"

#include "chapters/evening_beach/BeachSteps.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"

FishingYarn30* FishingYarn30::create() { return engine::finishCreate(new FishingYarn30()); }

bool FishingYarn30::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{worm, "worm"}, {touch, "touch"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

bool FishingYarn30::canMix() {
    return !hooked && ItemManager::getInstance()->getCurrentItemType() == ItemIds::WORM && isFingerOnTarget(touch);
}

void FishingYarn30::mix() {
    if (hooked) return;
    hooked = true;
    // Done before the 1 s fade, so the progress doesn't depend on the animation finishing.
    ItemManager::getInstance()->removeItem(ItemIds::WORM);
    beachsteps::blockAll(HOOK_TIME);
    worm->runAction(engine::FadeIn::create(HOOK_TIME));
}
