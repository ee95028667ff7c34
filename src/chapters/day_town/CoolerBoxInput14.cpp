/*
 * Runs a six-key lock on PressSequenceLock, which receives the answer, the key count and the key
 * name prefix. This class fills in the hooks: how a press looks and sounds, which other steps the
 * lock requires, and which item it spends.
 */
#include "chapters/day_town/CoolerBoxInput14.h"

#include "data/Common.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

// The toppings on the pizza's six slices, read clockwise from the cut slice.
const std::vector<int> CoolerBoxInput14::CORRECT_ARRAY = {4, 1, 6, 2, 5, 3};

CoolerBoxInput14::CoolerBoxInput14()
    : PressSequenceLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::DAY_COOLER_BOX_LOCK_SOLVED},
                        {.answer = &CORRECT_ARRAY, .count = KEY_COUNT, .keyPrefix = "touch_"}) {}

CoolerBoxInput14* CoolerBoxInput14::create() { return engine::finishCreate(new CoolerBoxInput14()); }

bool CoolerBoxInput14::init() {
    if (!PressSequenceLock::init()) return false;
    // The key pictures that bounce on a press.
    for (int n = 1; n <= KEY_COUNT; ++n)
        if (!findNode<engine::Node>(front(), "Button_" + Vesk::Common::to_string(n), LAYER_NAME)) return false;
    return true;
}

void CoolerBoxInput14::playPress(engine::ui::Widget* key) {
    // The key's tag selects the picture, so tag 3 bounces Button_3. The picture is a node apart
    // from the key and stays in view while the key is hidden.
    engine::Node* picture = front()->getChildByName("Button_" + Vesk::Common::to_string(key->getTag()));
    if (picture)
        picture->runAction(engine::Sequence::create(engine::ScaleTo::create(PRESS_STEP, PRESS_SCALE),
                                                    engine::ScaleTo::create(PRESS_STEP, 1.0f)));
    // The key is away for its bounce: it takes no second touch meanwhile.
    key->setVisible(false);
    // KEY_OFF of 0.1 s matches the bounce of two 0.05 s steps, so the key returns as its picture
    // is back at scale 1.
    key->runAction(engine::Sequence::create(engine::DelayTime::create(KEY_OFF),
                                            engine::CallFunc::create([key] { key->setVisible(true); })));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, 1.0f);
}

bool CoolerBoxInput14::prerequisite() const {
    // The lift only has to have been picked up, whereas the cutter must already have been used.
    return ProgressManager::isUsed(ItemIds::PIZZA_CUTTER) && ProgressManager::isGot(ItemIds::PIZZA_LIFT);
}

void CoolerBoxInput14::beforeCondition() { ItemManager::getInstance()->removeItem(ItemIds::PIZZA_LIFT); }
