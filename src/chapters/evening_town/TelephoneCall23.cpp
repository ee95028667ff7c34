/*
 * Plays the scene that follows when the scissors are dropped on the woman. mix uses up the item,
 * blocks input and fades in the action picture, then calls close, which runs two timelines side by
 * side: the scene's overlay and this layer's own removal. Their delays share the same constants
 * and have to stay in step.
 */
#include "chapters/evening_town/TelephoneCall23.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SoundManager.h"

TelephoneCall23* TelephoneCall23::create() { return engine::finishCreate(new TelephoneCall23()); }

bool TelephoneCall23::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchWidget, "touch"}, {action, "action"}})) return false;
    setMixTapEvent(touchWidget);
    endCloseUp();
    return true;
}

bool TelephoneCall23::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::EVENING_SCISSORS &&
           isFingerOnTarget(touchWidget);
}

void TelephoneCall23::mix() {
    // Used up at once: a second drop during the cut starts nothing more.
    if (ProgressManager::isUsed(ItemIds::EVENING_SCISSORS)) return;
    ItemManager::getInstance()->removeItem(ItemIds::EVENING_SCISSORS);
    auto* game = GameManager::getInstance();
    // The 7 s match the whole sequence: 2 s of action picture, 1 s to black, 3 s of black and 1 s
    // to clear. Changing one of these durations means changing BLOCK too.
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    TelephoneCall23* self = this;
    action->runAction(engine::Sequence::create(engine::FadeIn::create(ACTION_FADE),
                                               engine::DelayTime::create(ACTION_HOLD),
                                               engine::CallFunc::create([self] { self->close(); })));
}

void TelephoneCall23::close() {
    // The overlay is the play scene's and clears by itself; the pop runs on this layer.
    if (GameScene* scene = FrameworkCommon::runningGameScene(); scene && scene->white) {
        scene->white->setColor(engine::Color3B(0, 0, 0));
        scene->white->runAction(engine::Sequence::create(engine::FadeIn::create(BLACK_FADE),
                                                         engine::DelayTime::create(BLACK_BEFORE + BLACK_AFTER),
                                                         engine::FadeOut::create(BLACK_FADE)));
    }
    TelephoneCall23* self = this;
    // Fires 2 s after close starts: the overlay has been fully black for 1 s and stays so for 2 s
    // more, which hides the removal.
    after(BLACK_FADE + BLACK_BEFORE, [self] {
        auto* sound = SoundManager::getInstance();
        sound->soundEffect(SoundManager::fileName::SCISSORS, 1.0f);
        sound->soundEffect(SoundManager::fileName::DOWN_MAN, 1.0f, DOWN_DELAY);
        if (GameScene* scene = FrameworkCommon::runningGameScene()) scene->removeObjectLayerIfTop(self);
    });
}
