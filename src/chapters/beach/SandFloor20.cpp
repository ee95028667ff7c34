/*
 * Chains the rope cut and the crab's game through what is visible on the floor. loadLayer derives
 * the scene from recorded progress; a tap goes to tapFloor, which either cuts the rope or, with
 * the rope gone and the crab still there, opens the game. The cut is recorded at once but shown
 * over four seconds, and cutting covers the part in which the rope can still be seen.
 */
#include "chapters/beach/SandFloor20.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"
#include "minigames/YadokariWalk.h"

SandFloor20* SandFloor20::create() { return engine::finishCreate(new SandFloor20()); }

bool SandFloor20::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{surf, "surf"},
                         {turtle, "turtle"},
                         {touch, "touch"},
                         {bonbe, "bonbe"},
                         {camera, "camera"},
                         {pug, "pug"},
                         {rope, "rope"},
                         {action, "action"},
                         {safer, "safer"},
                         {yadokari, "yadokari"}}))
        return false;
    setItemEvent(ItemIds::SURFBOARD_BROKEN, surf);
    SandFloor20* self = this;
    setWidgetEvent(touch, [self] { self->tapFloor(); });
    endCloseUp();
    return true;
}

// A tap with the knife as the current item cuts as a drop does. With the rope still tied and no
// knife, nothing happens.
void SandFloor20::tapFloor() {
    if (canMix()) {
        mix();
    } else if (!cutting && yadokari->isVisible() && !rope->isVisible()) {
        showNextLayer(YadokariWalk::create());
    }
}

bool SandFloor20::canMix() {
    return !cutting && ItemManager::getInstance()->getCurrentItemType() == ItemIds::BEACH_KNIFE &&
           isFingerOnTarget(touch) && rope->isVisible();
}

void SandFloor20::mix() {
    if (cutting) return;
    cutting = true;
    // The knife's other use, the hammock: whichever comes second uses the knife up.
    if (ProgressManager::isComplete(ConditionIds::HAMMOCK_CUT))
        ItemManager::getInstance()->removeItem(ItemIds::BEACH_KNIFE);
    GameManager* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(CUT_BLOCK);
    game->hiddenButtons(CUT_BLOCK);
    SandFloor20* self = this;
    // The picture action fades in until 1 s and stays until 2 s; the callback then fades it out
    // until 3 s, and the turtle fades from 3 s to 4 s, which is the length of CUT_BLOCK.
    action->runAction(engine::Sequence::create(engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f),
                                               engine::CallFunc::create([self] {
                                                   self->action->runAction(engine::FadeOut::create(1.0f));
                                                   self->turtle->runAction(engine::Sequence::create(
                                                       engine::DelayTime::create(1.0f), engine::FadeOut::create(1.0f)));
                                                   // Hidden while action is fully opaque. From here the
                                                   // invisible rope makes canMix fail, so cutting can
                                                   // be cleared.
                                                   self->rope->setVisible(false);
                                                   self->cutting = false;
                                                   SoundManager::getInstance()->soundEffect(
                                                       SoundManager::fileName::KNIFE, 1.0f);
                                               })));
    // Doesn't wait for the animation: if loadLayer runs later, rope and turtle are both hidden
    // even when the cut was not watched to its end.
    ProgressManager::getInstance()->complateCondition(ConditionIds::TURTLE_ROPE_CUT);
}

void SandFloor20::loadLayer() {
    const bool solved = ProgressManager::isComplete(ConditionIds::CRAB_PATH_SOLVED);
    // Taps on the surfboard count only between the crab's solve and the pick-up; only its touch is
    // switched here, not its visibility.
    surf->setTouchEnabled(!ProgressManager::isGot(ItemIds::SURFBOARD_BROKEN) && solved);
    yadokari->setVisible(!solved);
    turtle->setVisible(!ProgressManager::isComplete(ConditionIds::TURTLE_ROPE_CUT));
    bonbe->setVisible(!ProgressManager::isUsed(ItemIds::AIR_TANK));
    // Before the ball is used the pug shows; afterwards the camera does until it is got, and then
    // neither.
    camera->setVisible(ProgressManager::isUsed(ItemIds::TENNIS_BALL) && !ProgressManager::isGot(ItemIds::CAMERA));
    pug->setVisible(!ProgressManager::isUsed(ItemIds::TENNIS_BALL));
    rope->setVisible(!ProgressManager::isComplete(ConditionIds::TURTLE_ROPE_CUT));
    safer->setVisible(!ProgressManager::isUsed(ItemIds::AIR_TANK));
}
