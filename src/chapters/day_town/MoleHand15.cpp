#include "chapters/day_town/MoleHand15.h"

#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

MoleHand15* MoleHand15::create() { return engine::finishCreate(new MoleHand15()); }

bool MoleHand15::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchWidget, "touch"}, {spanner, "spanner"}})) return false;
    setMixTapEvent(touchWidget);
    endCloseUp();
    return true;
}

void MoleHand15::loadLayer() { spanner->setOpacity(ProgressManager::isGot(SPANNER) ? 0 : 255); }

bool MoleHand15::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == SWEET_POTATO && isFingerOnTarget(touchWidget);
}

void MoleHand15::mix() {
    if (trading || ProgressManager::isGot(SPANNER)) return;
    trading = true;
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    MoleHand15* self = this;
    // The sweet potato leaves the bar only once the spanner has faded.
    spanner->runAction(engine::Sequence::create(engine::FadeOut::create(SPANNER_FADE), engine::DelayTime::create(TRADE_DELAY),
                                                engine::CallFunc::create([self] {
                                                    ItemManager::getInstance()->removeItem(SWEET_POTATO);
                                                    ItemManager::getInstance()->addItem(SPANNER);
                                                    self->trading = false;
                                                })));
}
