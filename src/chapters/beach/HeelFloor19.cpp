/*
 * Plays the dig as a timed chain: mix fades the scoop in, uncover swaps the half-buried heel for
 * the uncovered one, and the last step settles the inventory. The opacity of half ties it
 * together: loadLayer sets it from the progress record, and canMix takes the scoop only while it
 * is full.
 */
#include "chapters/beach/HeelFloor19.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

HeelFloor19* HeelFloor19::create() { return engine::finishCreate(new HeelFloor19()); }

bool HeelFloor19::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{actionScoop, "action"}, {touchSpot, "touch"}, {half, "half"}, {item, "item"}})) return false;
    setMixTapEvent(touchSpot);
    endCloseUp();
    return true;
}

// Set by opacity and not by visibility, because uncover fades the same widget out.
void HeelFloor19::loadLayer() { half->setOpacity(ProgressManager::isGot(ItemIds::HEEL_BROKEN) ? 0 : 255); }

bool HeelFloor19::canMix() {
    return !digging && ItemManager::getInstance()->getCurrentItemType() == ItemIds::SCOOP &&
           isFingerOnTarget(touchSpot) && half->getOpacity() == 255;
}

void HeelFloor19::mix() {
    if (digging) return;
    digging = true;
    // The block spans the whole chain: 1 s of fade and 1 s of wait before uncover, 2 s until the
    // hand-over and 0.2 s for the last fade, 4.2 s in all.
    GameManager::getInstance()->beginIgnoringInteractionEvents(BLOCK_TIME);
    GameManager::getInstance()->hiddenButtons(BLOCK_TIME);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::SCOOP, 1.0f);
    HeelFloor19* self = this;
    actionScoop->runAction(engine::Sequence::create(engine::FadeIn::create(SCOOP_FADE),
                                                    engine::DelayTime::create(SCOOP_WAIT),
                                                    engine::CallFunc::create([self] { self->uncover(); })));
}

void HeelFloor19::uncover() {
    half->runAction(engine::FadeOut::create(UNCOVER_FADE));
    item->runAction(engine::FadeIn::create(UNCOVER_FADE));
    HeelFloor19* self = this;
    after(HAND_OVER_WAIT, [self] {
        self->item->runAction(engine::FadeOut::create(LEAVE_FADE));
        self->actionScoop->runAction(engine::FadeOut::create(LEAVE_FADE));
        // The second of the scoop's two uses spends it.
        if (ProgressManager::isComplete(ConditionIds::SAND_TOOLBOX_DUG))
            ItemManager::getInstance()->removeItem(ItemIds::SCOOP);
        // Having got the heel is what loadLayer looks for, so at the next visit the spot starts
        // dug out.
        ItemManager::getInstance()->addItem(ItemIds::HEEL_BROKEN);
    });
}
