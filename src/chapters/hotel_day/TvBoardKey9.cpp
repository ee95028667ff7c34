#include "chapters/hotel_day/TvBoardKey9.h"

#include "data/ItemManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

TvBoardKey9* TvBoardKey9::create() { return engine::finishCreate(new TvBoardKey9()); }

bool TvBoardKey9::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    touchWidget = frontWidget("touch");
    step1 = frontWidget("1");
    step2 = frontWidget("2");
    if (!touchWidget || !step1 || !step2) return false;
    setMixTapEvent(touchWidget);
    endCloseUp();
    return true;
}

bool TvBoardKey9::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == KEY && isFingerOnTarget(touchWidget);
}

void TvBoardKey9::mix() {
    if (turning) return;
    turning = true;
    // The item turned is the one used up, whatever is selected by the time the turn ends.
    const ItemManager::ItemType turned = ItemManager::getInstance()->getCurrentItemType();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, SOUND_VOLUME, SOUND_DELAY);
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(TURN_BLOCK);
    game->hiddenButtons(TURN_BLOCK);
    ItemManager::getInstance()->removeItem(turned);
    step1->runAction(engine::Sequence::create(engine::FadeIn::create(STEP_FADE), engine::DelayTime::create(STEP_HOLD),
                                              engine::FadeOut::create(STEP_FADE)));
    step2->runAction(engine::Sequence::create(engine::DelayTime::create(SECOND_STEP_DELAY),
                                              engine::FadeIn::create(STEP_FADE), engine::DelayTime::create(STEP_HOLD),
                                              engine::FadeOut::create(STEP_FADE)));
    TvBoardKey9* self = this;
    after(CLOSE_AT, [self] { self->close(); });
}

void TvBoardKey9::close() { closeAfter(CLOSE_DELAY); }
