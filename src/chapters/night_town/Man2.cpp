#include "chapters/night_town/Man2.h"

#include "chapters/night_town/Pug2.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/ui/ImageView.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

Man2* Man2::create() { return engine::finishCreate(new Man2()); }

bool Man2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    chicken = frontWidget<engine::ui::ImageView>("chicken");
    pugTouch = frontWidget<engine::ui::ImageView>("pug_touch");
    girl = frontWidget<engine::ui::ImageView>("girl");
    pug = frontWidget<engine::ui::ImageView>("pug");
    pugOver = frontWidget<engine::ui::ImageView>("pug_over");
    touch = frontWidget<engine::ui::ImageView>("touch");
    Pug2::bindBark(this, pugTouch);
    setWidgetEvent(touch, [this] {
        if (canMix()) mix();
    });
    endCloseUp();
    return true;
}

void Man2::loadLayer() {
    const bool fed = ProgressManager::isUsed(CHICKEN);
    if (pugOver) pugOver->setOpacity(fed ? 0 : 255);
    if (pug) pug->setOpacity(fed ? 255 : 0);
    if (chicken) chicken->setOpacity(fed ? 255 : 0);
    if (girl) girl->setVisible(!ProgressManager::isComplete(GIRL_GONE));
}

// The used flag is written at once, so a second move in the same frame finds the chicken gone.
bool Man2::canMix() {
    return !ProgressManager::isUsed(CHICKEN) && ItemManager::getInstance()->getCurrentItemType() == CHICKEN &&
           isFingerOnTarget(touch);
}

void Man2::mix() {
    if (ProgressManager::isUsed(CHICKEN)) return;
    ItemManager::getInstance()->removeItem(CHICKEN);
    GameManager::getInstance()->beginIgnoringInteractionEvents(USE_TIME);
    GameManager::getInstance()->hiddenButtons(USE_TIME);
    if (pugTouch) pugTouch->setVisible(true);
    if (!chicken || !pugOver || !pug) return;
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
