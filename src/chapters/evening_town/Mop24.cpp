/*
 * Glues the mop tip on in two steps. mix() chooses by the held item: the bond goes to putBond(),
 * the tip to putMop() or dropMop() according to the bond's opacity, which loadLayer() restores
 * from progress and putBond() fades up. A tip that sticks ends in close().
 */
#include "chapters/evening_town/Mop24.h"

#include "chapters/evening_town/BackView24.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

Mop24* Mop24::create() { return engine::finishCreate(new Mop24()); }

bool Mop24::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {bond, "bond"}, {mop, "mop"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

void Mop24::loadLayer() { bond->setOpacity(ProgressManager::isComplete(ConditionIds::MOP_GLUED) ? 255 : 0); }

bool Mop24::canMix() {
    const int held = ItemManager::getInstance()->getCurrentItemType();
    // Admitted even without the bond: mix() answers an early try with dropMop().
    if (held == ItemIds::MOP_TIP) return isFingerOnTarget(touch);
    return held == ItemIds::EVENING_BOND && isFingerOnTarget(touch) &&
           !ProgressManager::isComplete(ConditionIds::MOP_GLUED);
}

void Mop24::mix() {
    const int held = ItemManager::getInstance()->getCurrentItemType();
    if (held == ItemIds::EVENING_BOND) {
        putBond();
    } else if (held == ItemIds::MOP_TIP) {
        // Read at this moment: only a fully set bond holds the tip.
        if (bond->getOpacity() == 255) putMop();
        else dropMop();
    }
}

void Mop24::putBond() {
    if (ProgressManager::isComplete(ConditionIds::MOP_GLUED)) return;
    bond->runAction(engine::FadeTo::create(BOND_FADE, 255));
    // The bond leaves the bar here if the trunk is glued and both the rod and the fork are got;
    // with just one of these outstanding it stays. This use is the fourth and is recorded just
    // below.
    if (ProgressManager::isComplete(ConditionIds::TRUNK_GLUED) &&
        ProgressManager::isGot(ItemIds::EVENING_FISHING_ROD) && ProgressManager::isGot(ItemIds::EVENING_FORK))
        ItemManager::getInstance()->removeItem(ItemIds::EVENING_BOND);
    ProgressManager::getInstance()->complateCondition(ConditionIds::MOP_GLUED);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::INK, 1.0f);
    backview24::blockFor(BOND_BLOCK);
}

void Mop24::putMop() {
    if (ProgressManager::isUsed(ItemIds::MOP_TIP)) return;
    ItemManager::getInstance()->removeItem(ItemIds::MOP_TIP);
    Mop24* self = this;
    // Fade and rest take 1 s each, so close() runs 2 s after the tip is applied.
    mop->runAction(engine::Sequence::create(engine::FadeIn::create(STICK_FADE), engine::DelayTime::create(STICK_REST),
                                            engine::CallFunc::create([self] { self->close(); })));
    backview24::blockFor(STICK_BLOCK);
}

void Mop24::dropMop() {
    if (trying) return;
    trying = true;
    backview24::blockFor(DROP_BLOCK);
    // Runs beside the sequence below: its 1 s delay matches the fade and pause there, so the tip
    // sinks 10 units in the same half second in which it turns.
    mop->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                            engine::MoveBy::create(0.5f, engine::Vec2(0.0f, -10.0f))));
    Mop24* self = this;
    mop->runAction(engine::Sequence::create(engine::FadeIn::create(0.5f), engine::DelayTime::create(0.5f),
                                            engine::RotateTo::create(0.5f, -10.0f), engine::FadeOut::create(0.5f),
                                            engine::CallFunc::create([self] {
                                                // MoveBy has shifted the widget: unless the resting
                                                // height is set again, each further try would start
                                                // 10 units lower, the second at 43.35.
                                                self->mop->setRotation(REST_ROTATION);
                                                self->mop->setPositionY(REST_Y);
                                                self->trying = false;
                                            })));
}

void Mop24::close() {
    closeUnderFade(0.0f, [] { SoundManager::getInstance()->soundEffect(SoundManager::fileName::CART, 1.0f); });
}
