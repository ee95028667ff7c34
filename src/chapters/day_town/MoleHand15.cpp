/*
 * Trades the sweet potato for the spanner by a drop on the hand. canMix checks the item and the
 * finger, mix fades the spanner and swaps the items at the end, and loadLayer keeps a spanner
 * already got out of the picture.
 */
#include "chapters/day_town/MoleHand15.h"

#include "data/ItemIds.h"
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

// Opacity matches the end of the fade in mix, so a redraw after the trade still shows an empty
// hand.
void MoleHand15::loadLayer() { spanner->setOpacity(ProgressManager::isGot(ItemIds::SPANNER) ? 0 : 255); }

bool MoleHand15::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::SWEET_POTATO && isFingerOnTarget(touchWidget);
}

void MoleHand15::mix() {
    // The spanner is added only at the end of the sequence, so isGot alone would let a second drop
    // through during the fade.
    if (trading || ProgressManager::isGot(ItemIds::SPANNER)) return;
    trading = true;
    auto* game = GameManager::getInstance();
    // The 2 s block equals the 1 s fade plus the 1 s delay, so input stays off until the items
    // change hands.
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    MoleHand15* self = this;
    // The sweet potato leaves the bar only once the spanner has faded.
    spanner->runAction(engine::Sequence::create(engine::FadeOut::create(SPANNER_FADE), engine::DelayTime::create(TRADE_DELAY),
                                                engine::CallFunc::create([self] {
                                                    ItemManager::getInstance()->removeItem(ItemIds::SWEET_POTATO);
                                                    ItemManager::getInstance()->addItem(ItemIds::SPANNER);
                                                    // From here on isGot is what refuses another trade.
                                                    self->trading = false;
                                                })));
}
