/*
 * Plays the catch when the net is dropped on the water. canMix accepts the drop, mix fades the
 * action picture in and holds it, and landCatch fades it out together with the flower, uses up the
 * net and adds the bonus. loadLayer sets the pictures from progress alone, so a reopened aquarium
 * shows no flower once the net is used.
 */
#include "chapters/evening_hotel/Aquarium27.h"

#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SoundManager.h"
#include "ui/BonusListLayer.h"

Aquarium27* Aquarium27::create() { return engine::finishCreate(new Aquarium27()); }

bool Aquarium27::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{fire, "fire"}, {touch, "touch"}, {flower, "flower"}, {action, "action"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

void Aquarium27::loadLayer() {
    flower->setVisible(!ProgressManager::isUsed(ItemIds::EVENING_FISH_NET));
    fire->setVisible(!ProgressManager::isUsed(ItemIds::FIRE_EXTINGUISHER));
}

bool Aquarium27::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::EVENING_FISH_NET && isFingerOnTarget(touch);
}

void Aquarium27::mix() {
    // The flag covers the two seconds before the net is removed; isUsed covers a reopened layer,
    // whose flag starts false again.
    if (fishing || ProgressManager::isUsed(ItemIds::EVENING_FISH_NET)) return;
    fishing = true;
    auto* game = GameManager::getInstance();
    // 2.2 s is fade 1.0, hold 1.0 and catch fade 0.2, so input returns as the pictures are gone.
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    Aquarium27* self = this;
    action->runAction(engine::Sequence::create(engine::FadeIn::create(ACTION_FADE), engine::DelayTime::create(ACTION_HOLD),
                                               engine::CallFunc::create([self] { self->landCatch(); })));
}

void Aquarium27::landCatch() {
    action->runAction(engine::FadeOut::create(CATCH_FADE));
    flower->runAction(engine::FadeOut::create(CATCH_FADE));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::FISHING_FINISH, 1.0f);
    ItemManager::getInstance()->removeItem(ItemIds::EVENING_FISH_NET);
    GameScene* game = FrameworkCommon::runningGameScene();
    BonusListLayer* bonus = game ? game->getBonusListLayer() : nullptr;
    // Without a running game scene or its bonus list the flower is not added; isGot prevents
    // adding it twice.
    if (bonus && !ProgressManager::isGot(ItemIds::AQUARIUM_FLOWER)) bonus->addGinger(ItemIds::AQUARIUM_FLOWER);
}
