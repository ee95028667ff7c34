/*
 * Takes the heel dropped on the touch area, fades it in on the foot and then closes the layer. The
 * used heel doubles as the guard against a repeat, so no separate flag is kept.
 */
#include "chapters/beach/WomanFoot20.h"

#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

WomanFoot20* WomanFoot20::create() { return engine::finishCreate(new WomanFoot20()); }

// Pairs with the texture LayerDress keeps for this widget, so its entry goes when the layer does.
WomanFoot20::~WomanFoot20() { LayerDress::forgetTexture(obj); }

bool WomanFoot20::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{obj, "obj"}, {touchWidget, "touch"}})) return false;
    setMixTapEvent(touchWidget);
    endCloseUp();
    return true;
}

bool WomanFoot20::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::HEEL && isFingerOnTarget(touchWidget);
}

void WomanFoot20::mix() {
    // Used up at once: a second drop while she puts the heel on does nothing.
    if (ProgressManager::isUsed(ItemIds::HEEL)) return;
    ItemManager::getInstance()->removeItem(ItemIds::HEEL);
    auto* game = GameManager::getInstance();
    // The 5 s block outlasts the 2 s of fade and hold, leaving 3 s for the steps and the black
    // fade without input.
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    WomanFoot20* self = this;
    obj->runAction(engine::Sequence::create(engine::FadeIn::create(HEEL_FADE), engine::DelayTime::create(HEEL_HOLD),
                                            engine::CallFunc::create([self] { self->close(); })));
}

void WomanFoot20::close() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::WALK_LEAVES, 1.0f);
    closeUnderFade(0.0f);
}
