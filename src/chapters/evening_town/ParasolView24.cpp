/*
 * Draws the back view's parasol and stand from three used or taken items and the bus condition,
 * then lets the swim ring close the parasol. ParasolPress calls canMix and mix here, not the usual
 * tap event. The visibility of "touch" is the shared state: loadLayer sets it, mix clears it, and
 * the stand reads it to choose its close-up.
 */
#include "chapters/evening_town/ParasolView24.h"

#include "chapters/evening_town/BackView24.h"
#include "chapters/evening_town/ParasolClose24.h"
#include "chapters/evening_town/ParasolOpen24.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/ParasolPress.h"
#include "framework/SoundManager.h"

ParasolView24* ParasolView24::create() { return engine::finishCreate(new ParasolView24()); }

bool ParasolView24::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{bus, "bus"},
                         {touch, "touch"},
                         {open, "open"},
                         {ice, "ice"},
                         {key, "key"},
                         {emptyIce, "empty_ice"},
                         {empty, "empty"},
                         {stand, "stand"}}))
        return false;
    ParasolView24* self = this;
    // Its own handler: the press shows from touch-down to release, whatever the input block.
    ParasolPress::bind(
        touch, open, empty, [self] { return self->canMix(); }, [self] { self->mix(); });
    engine::ui::Widget* parasol = touch;
    // Decided by the parasol as drawn at the tap.
    setNextLayerEvent(stand, [parasol]() -> ObjectLayer* {
        if (parasol->isVisible()) return ParasolOpen24::create();
        return ParasolClose24::create();
    });
    endCloseUp();
    return true;
}

void ParasolView24::loadLayer() {
    const bool closed = ProgressManager::isUsed(ItemIds::EVENING_SWIM_RING);
    const bool iced = ProgressManager::isUsed(ItemIds::ICE_CREAM);
    bus->setVisible(!ProgressManager::isComplete(ConditionIds::EVENING_BUS_LEFT));
    touch->setVisible(!closed);
    open->setOpacity(closed ? 0 : 255);
    ice->setVisible(!closed && iced);
    // The key needs both the parasol closed and the ice down. Ice without the ring used shows the
    // ice and no key; with both used the ice is hidden and the key shows until it is taken.
    key->setVisible(!ProgressManager::isGot(ItemIds::EVENING_PHONE_BOX_KEY) && closed && iced);
    emptyIce->setVisible(!iced);
}

bool ParasolView24::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::EVENING_SWIM_RING && isFingerOnTarget(touch);
}

void ParasolView24::mix() {
    // Used up at once: a second drop in the same frame closes nothing again.
    if (ProgressManager::isUsed(ItemIds::EVENING_SWIM_RING)) return;
    ItemManager::getInstance()->removeItem(ItemIds::EVENING_SWIM_RING);
    backview24::blockFor(CLOSE_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    ParasolView24* self = this;
    // "touch" is hidden only after the 1 s fade, so until then the stand still counts the parasol
    // as open.
    open->runAction(engine::Sequence::create(engine::FadeOut::create(CLOSE_FADE),
                                             engine::CallFunc::create([self] { self->touch->setVisible(false); })));
    // loadLayer shows the ice only when the ice cream is used and the parasol open, so its
    // visibility alone tells that there is a key to show. The key appears at once and the ice
    // fades away with the parasol.
    if (ice->isVisible()) {
        key->setVisible(true);
        ice->runAction(engine::FadeOut::create(CLOSE_FADE));
    }
}
