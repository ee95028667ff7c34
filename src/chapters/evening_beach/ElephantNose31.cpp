/*
 * Handles the gluing of the brush piece to the nose and the taking of the new brush. A tap goes to
 * tapNose, which runs mix if the item in hand fits and otherwise tries takeNewBrush. mix has three
 * outcomes: the bond is spread, the piece is fixed to it, or the piece falls off for want of bond.
 * The opacity of bond and the visibility of art and broken, set by loadLayer, also serve as state
 * that these methods read.
 */
#include "chapters/evening_beach/ElephantNose31.h"

#include "chapters/evening_beach/BeachSteps.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

ElephantNose31* ElephantNose31::create() { return engine::finishCreate(new ElephantNose31()); }

ElephantNose31::~ElephantNose31() { LayerDress::forgetTexture(art); }

bool ElephantNose31::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {bond, "bond"}, {parts, "parts"}, {art, "art"}, {broken, "broken"}}))
        return false;
    ElephantNose31* self = this;
    setWidgetEvent(touch, [self] { self->tapNose(); });
    endCloseUp();
    return true;
}

void ElephantNose31::loadLayer() {
    const bool brushGot = ProgressManager::isGot(ItemIds::EVENING_BRUSH);
    // bond and parts are hidden by opacity rather than visibility, so that mix can fade them in.
    bond->setOpacity(ProgressManager::isComplete(ConditionIds::TRUNK_GLUED) && !brushGot ? 255 : 0);
    parts->setOpacity(ProgressManager::isUsed(ItemIds::BRUSH_BROKEN) && !brushGot ? 255 : 0);
    // Hidden once both the broken brush and the paints are used, which is what tapNose takes as
    // the sign that the new brush is ready.
    art->setVisible(!(ProgressManager::isUsed(ItemIds::BRUSH_BROKEN) && ProgressManager::isUsed(ItemIds::PAINTS)));
    broken->setVisible(!brushGot);
}

void ElephantNose31::tapNose() {
    if (canMix()) {
        mix();
        return;
    }
    // art hidden means both steps are done, and broken visible means the new brush has not been
    // got yet.
    if (!art->isVisible() && broken->isVisible()) takeNewBrush();
}

void ElephantNose31::takeNewBrush() {
    if (taking || ProgressManager::isGot(ItemIds::EVENING_BRUSH)) return;
    // A full bar: the warning, and the brush waits for the next tap.
    if (beachsteps::warnIfFull()) return;
    // Set only after the check for a full bar, so a refused tap can be tried again. It covers the
    // 0.2 s until the brush is added, during which isGot is still false.
    taking = true;
    GameManager::getInstance()->beginIgnoringInteractionEvents(TAKE_BLOCK);
    broken->runAction(engine::FadeOut::create(TAKE_FADE));
    bond->runAction(engine::FadeOut::create(TAKE_FADE));
    touch->setVisible(false);
    parts->runAction(engine::Sequence::create(engine::FadeOut::create(TAKE_FADE), engine::CallFunc::create([] {
        ItemManager::getInstance()->addItem(ItemIds::EVENING_BRUSH);
    })));
}

// The broken brush is accepted with or without bond, since mix plays a different scene for each;
// the bond is accepted only until the trunk is glued.
bool ElephantNose31::canMix() {
    if (!isFingerOnTarget(touch)) return false;
    const int current = ItemManager::getInstance()->getCurrentItemType();
    return current == ItemIds::BRUSH_BROKEN ||
           (current == ItemIds::EVENING_BOND && !ProgressManager::isComplete(ConditionIds::TRUNK_GLUED));
}

void ElephantNose31::mix() {
    auto* items = ItemManager::getInstance();
    const int current = items->getCurrentItemType();
    if (current == ItemIds::EVENING_BOND) {
        bond->runAction(engine::FadeTo::create(BOND_FADE, 255));
        // The bond's other uses: whichever comes last uses it up.
        if (ProgressManager::isComplete(ConditionIds::MOP_GLUED) && ProgressManager::isGot(ItemIds::EVENING_FORK) &&
            ProgressManager::isGot(ItemIds::EVENING_FISHING_ROD))
            items->removeItem(ItemIds::EVENING_BOND);
        ProgressManager::getInstance()->complateCondition(ConditionIds::TRUNK_GLUED);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::INK, 1.0f);
        // As long as the bond's fade, so its opacity has reached 255 when the next item can be
        // used.
        beachsteps::blockAll(BOND_BLOCK);
        return;
    }
    if (current != ItemIds::BRUSH_BROKEN) return;
    // The opacity decides, not TRUNK_GLUED: the piece holds only when the bond is fully shown.
    if (bond->getOpacity() == 255) {
        items->removeItem(ItemIds::BRUSH_BROKEN);
        // With the paints used the block is 7 s: 1 s fade-in and 1 s hold here, then the 5 s
        // black-out of close. Without them nothing follows, and 1 s covers the fade-in.
        beachsteps::blockAll(ProgressManager::isUsed(ItemIds::PAINTS) ? FIX_BLOCK_PAINTED : FIX_BLOCK);
        ElephantNose31* self = this;
        parts->runAction(engine::Sequence::create(engine::FadeIn::create(FIX_STEP), engine::DelayTime::create(FIX_STEP),
                                                  engine::CallFunc::create([self] {
                                                      if (ProgressManager::isUsed(ItemIds::PAINTS)) self->close();
                                                  })));
        return;
    }
    // Without the bond the piece falls off again and the brush stays in the bar.
    beachsteps::blockAll(FALL_BLOCK);
    // Runs alongside the sequence below. Both wait until second 1, then the piece drops by 100 and
    // tilts to -10 degrees until 1.5, and it has faded out at second 2, when FALL_BLOCK ends.
    parts->runAction(engine::Sequence::create(engine::DelayTime::create(FIX_STEP),
                                              engine::MoveBy::create(FALL_STEP, engine::Vec2(0.0f, FALL_DROP))));
    engine::ui::Widget* piece = parts;
    parts->runAction(engine::Sequence::create(engine::FadeIn::create(FALL_STEP), engine::DelayTime::create(FALL_STEP),
                                              engine::RotateTo::create(FALL_STEP, FALL_ANGLE),
                                              engine::FadeOut::create(FALL_STEP), engine::CallFunc::create([piece] {
                                                  // Puts the now invisible piece back for the next
                                                  // try; as MoveBy is relative, each failed try would
                                                  // otherwise start 100 lower.
                                                  piece->setRotation(0.0f);
                                                  piece->setPositionY(PARTS_Y);
                                              })));
}

// Tints the scene's white overlay black and runs 1 s in, 1 s hold, the sound, 2 s hold and 1 s
// out, 5 s in all. The actions belong to the scene and capture nothing of this close-up, so they
// don't depend on its lifetime. Without a running game scene or overlay nothing happens.
void ElephantNose31::close() {
    GameScene* scene = FrameworkCommon::runningGameScene();
    if (!scene || !scene->white) return;
    scene->white->setColor(engine::Color3B(0, 0, 0));
    scene->white->runAction(engine::Sequence::create(
        engine::FadeIn::create(BLACK_STEP), engine::DelayTime::create(BLACK_STEP), engine::CallFunc::create([] {
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::WITCH_ACTION, 1.0f);
        }),
        engine::DelayTime::create(BLACK_HOLD), engine::FadeOut::create(BLACK_STEP)));
}
