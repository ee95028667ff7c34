/*
 * Plays the exchange in which the fried chicken is used up and the pug changes sides. A tap on the
 * touch area runs canMix and then mix, which removes the item first and then chains three nested
 * fades. loadLayer sets the same end state directly from the used flag, so a close-up opened later
 * matches what the animation leaves.
 */
#include "chapters/night_town/Man2.h"

#include "chapters/night_town/Pug2.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/ui/ImageView.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

Man2* Man2::create() { return engine::finishCreate(new Man2()); }

bool Man2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{chicken, "chicken"}, {pugTouch, "pug_touch"}, {girl, "girl"}, {pug, "pug"},
                         {pugOver, "pug_over"}, {touch, "touch"}}))
        return false;
    Pug2::bindBark(this, pugTouch);
    setWidgetEvent(touch, [this] {
        if (canMix()) mix();
    });
    endCloseUp();
    return true;
}

void Man2::loadLayer() {
    const bool fed = ProgressManager::isUsed(ItemIds::FRIED_CHICKEN);
    // pugOver and pug are opposites: unfed gives 255 and 0, fed gives 0 and 255, so one of the two
    // shows.
    pugOver->setOpacity(fed ? 0 : 255);
    pug->setOpacity(fed ? 255 : 0);
    chicken->setOpacity(fed ? 255 : 0);
    girl->setVisible(!ProgressManager::isComplete(ConditionIds::BALLOONS_POPPED));
}

// The used flag is written at once, so a second move in the same frame finds the chicken gone.
bool Man2::canMix() {
    return !ProgressManager::isUsed(ItemIds::FRIED_CHICKEN) && ItemManager::getInstance()->getCurrentItemType() == ItemIds::FRIED_CHICKEN &&
           isFingerOnTarget(touch);
}

void Man2::mix() {
    if (ProgressManager::isUsed(ItemIds::FRIED_CHICKEN)) return;
    ItemManager::getInstance()->removeItem(ItemIds::FRIED_CHICKEN);
    // The three nested fades take one STEP each, 1 + 1 + 1 = 3 seconds, which equals USE_TIME; a
    // longer fade needs a larger USE_TIME, or input returns before the pug has fully appeared.
    GameManager::getInstance()->beginIgnoringInteractionEvents(USE_TIME);
    GameManager::getInstance()->hiddenButtons(USE_TIME);
    pugTouch->setVisible(true);
    chicken->runAction(engine::Sequence::create(
        engine::FadeIn::create(STEP), engine::CallFunc::create([this] {
            pugOver->runAction(engine::Sequence::create(
                engine::FadeOut::create(STEP), engine::CallFunc::create([this] {
                    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PUG, 1.0f);
                    pug->runAction(engine::FadeIn::create(STEP));
                })));
        })));
}

void Man2::close() { closeAfter(1.0f); }
