/*
 * Cuts a box open with the cutter and offers the nipper inside. mix() spends the cutter first and
 * then plays the cut on the action picture; the last callback shows the same open state that
 * loadLayer() derives from the used flag on later visits.
 */
#include "chapters/day_town/Cardboard14.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

Cardboard14* Cardboard14::create() { return engine::finishCreate(new Cardboard14()); }

Cardboard14::~Cardboard14() { LayerDress::forgetTexture(open); }

bool Cardboard14::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{open, "open"}, {action, "action"}, {item, "item"}, {touchWidget, "touch"}})) return false;
    setMixTapEvent(touchWidget);
    setItemEvent(ItemIds::NIPPER, item);
    endCloseUp();
    return true;
}

void Cardboard14::loadLayer() {
    const bool cut = ProgressManager::isUsed(ItemIds::DAY_CUTTER);
    open->setVisible(cut);
    // The nipper needs both facts: before the cut it is hidden by the first, after the pick-up by
    // the second, while the box stays open.
    item->setVisible(cut && !ProgressManager::isGot(ItemIds::NIPPER));
}

bool Cardboard14::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::DAY_CUTTER && isFingerOnTarget(touchWidget);
}

void Cardboard14::mix() {
    // The cutter is used up at once: a second tap or drop during the cut does nothing.
    if (ProgressManager::isUsed(ItemIds::DAY_CUTTER)) return;
    ItemManager::getInstance()->removeItem(ItemIds::DAY_CUTTER);
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(CUT_BLOCK);
    game->hiddenButtons(CUT_BLOCK);
    // The delay of 2 s equals FADE_IN plus HOLD, so the sound starts with the scaling that stands
    // for the cut.
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CUTTER, 1.0f, SOUND_DELAY);
    Cardboard14* self = this;
    // The steps add up to 1 + 1 + 1 + 0.5 + 0.2 = 3.7 s before the callback swaps in the open box.
    action->runAction(engine::Sequence::create(
        engine::FadeIn::create(FADE_IN), engine::DelayTime::create(HOLD), engine::ScaleTo::create(SCALE_TIME, CUT_SCALE),
        engine::DelayTime::create(AFTER_SCALE), engine::FadeOut::create(FADE_OUT), engine::CallFunc::create([self] {
            self->open->setVisible(true);
            self->item->setVisible(!ProgressManager::isGot(ItemIds::NIPPER));
        })));
}
