/*
 * Opens the shell with the screwdriver and offers the fork tip inside. canMix needs the tool
 * selected, the finger on the target and the shell on the sand. mix then plays the opening once
 * and uses the tool up, while loadLayer derives the same end state from progress, so the two must
 * agree on what is shown and touchable.
 */
#include "chapters/evening_beach/ShallFloor31.h"

#include "chapters/evening_beach/BeachSteps.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

ShallFloor31* ShallFloor31::create() { return engine::finishCreate(new ShallFloor31()); }

bool ShallFloor31::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {driver, "driver"}, {shell, "shell"}, {open, "open"}, {item, "item"}}))
        return false;
    setMixTapEvent(touch);
    setItemEvent(ItemIds::FORK_TIP, item);
    endCloseUp();
    return true;
}

void ShallFloor31::loadLayer() {
    const bool opened = ProgressManager::isUsed(ItemIds::FLAT_SCREWDRIVER);
    open->setOpacity(opened ? 255 : 0);
    // With the screwdriver unused, open and item are both 0. Once it is used both are 255, and
    // after the tip is got open stays 255 while item drops to 0.
    const bool offered = opened && !ProgressManager::isGot(ItemIds::FORK_TIP);
    item->setOpacity(offered ? 255 : 0);
    // Set together with the opacity, so a tip that can't be seen can't be picked up either.
    item->setTouchEnabled(offered);
    shell->setOpacity(ProgressManager::isComplete(ConditionIds::SHELL_ON_SAND) ? 255 : 0);
}

bool ShallFloor31::canMix() {
    // opening closes this gate as soon as mix starts, without waiting for the item bar to change.
    return !opening && ItemManager::getInstance()->getCurrentItemType() == ItemIds::FLAT_SCREWDRIVER &&
           isFingerOnTarget(touch) && ProgressManager::isComplete(ConditionIds::SHELL_ON_SAND);
}

void ShallFloor31::mix() {
    if (opening) return;
    opening = true;
    beachsteps::blockAll(BLOCK);
    ShallFloor31* self = this;
    // The driver fades in during the first second, the open shell and tip during the next, while
    // the driver holds, and the driver fades out in the third. That makes 3 s, the length of the
    // block.
    driver->runAction(engine::Sequence::create(engine::FadeIn::create(STEP), engine::CallFunc::create([self] {
                                                   self->open->runAction(engine::FadeIn::create(STEP));
                                                   self->item->runAction(engine::FadeIn::create(STEP));
                                                   // Needed because loadLayer leaves the tip
                                                   // untouchable while the shell is closed.
                                                   self->item->setTouchEnabled(true);
                                               }),
                                               engine::DelayTime::create(STEP), engine::FadeOut::create(STEP)));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::OPEN_PAINT_CAN, 1.0f);
    ItemManager::getInstance()->removeItem(ItemIds::FLAT_SCREWDRIVER);
}
