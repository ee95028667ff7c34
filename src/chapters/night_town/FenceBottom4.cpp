/*
 * Shows the dish at the foot of the fence and trades the magic hand for it. Taps on the dish go
 * through canMix() and then mix(), which plays the reach and swaps the two items at its end.
 * loadLayer() derives what is visible from the saved progress.
 */
#include "chapters/night_town/FenceBottom4.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

FenceBottom4* FenceBottom4::create() { return engine::finishCreate(new FenceBottom4()); }

FenceBottom4::~FenceBottom4() {
    LayerDress::forgetTexture(hand);
    LayerDress::forgetChildTexture(hand, "obj");
}

bool FenceBottom4::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{item, "item"}, {hand, "hand"}, {empty, "empty"}})) return false;
    setWidgetEvent(item, [this] {
        if (canMix()) mix();
    });
    endCloseUp();
    return true;
}

void FenceBottom4::loadLayer() {
    empty->setVisible(ProgressManager::isComplete(ConditionIds::TARGET_HIT));
    item->setVisible(!ProgressManager::isGot(ItemIds::DISH_BROKEN));
}

bool FenceBottom4::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::MAGIC_HAND && isFingerOnTarget(item);
}

void FenceBottom4::mix() {
    // The hand reaches once: a tap and a drop in one frame must not give the dish twice.
    if (fetching || !item->isVisible()) return;
    // Set before the animation starts and cleared in its last step, after both item changes, so no
    // second reach can begin while the first is under way.
    fetching = true;
    // The block matches the whole animation: 1 s fade in, 1 s wait and 0.2 s fade out make 2.2 s.
    // A change to one of those times needs the same change here.
    GameManager::getInstance()->beginIgnoringInteractionEvents(FETCH_TIME);
    GameManager::getInstance()->hiddenButtons(FETCH_TIME);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    engine::ui::Widget* dish = item;
    hand->runAction(engine::Sequence::create(
        engine::FadeIn::create(HAND_FADE_IN), engine::DelayTime::create(HAND_WAIT), engine::CallFunc::create([this, dish] {
            // Fading changes opacity and leaves the visible flag set; the dish is really hidden
            // when loadLayer() next runs and finds it already taken.
            dish->runAction(engine::FadeOut::create(FADE_OUT));
            hand->runAction(engine::FadeOut::create(FADE_OUT));
            ItemManager::getInstance()->removeItem(ItemIds::MAGIC_HAND);
            ItemManager::getInstance()->addItem(ItemIds::DISH_BROKEN);
            fetching = false;
        })));
}
