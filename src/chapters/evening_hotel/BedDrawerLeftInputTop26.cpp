#include "chapters/evening_hotel/BedDrawerLeftInputTop26.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> BedDrawerLeftInputTop26::DEFAULT_BAR_LIST = {0, 0, 0, 0};
// The four marks on the window pane behind the blind (Blind26, "window"), left to right.
const std::vector<int> BedDrawerLeftInputTop26::CORRECT_BAR_LIST = {3, 1, 4, 2};
std::vector<int> BedDrawerLeftInputTop26::currentBarList = BedDrawerLeftInputTop26::DEFAULT_BAR_LIST;

BedDrawerLeftInputTop26::BedDrawerLeftInputTop26()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::EVENING_LEFT_CHEST_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = PICTURES, .wrapTo = WRAP_TO}) {}

BedDrawerLeftInputTop26* BedDrawerLeftInputTop26::create() {
    return engine::finishCreate(new BedDrawerLeftInputTop26());
}

// Picked up is enough: the item need not be selected, and it may already be used.
bool BedDrawerLeftInputTop26::prerequisite() const { return ProgressManager::isGot(ItemIds::EVENING_BINOCULARS); }

void BedDrawerLeftInputTop26::beforeCondition() {
    BarLock::beforeCondition();
    ItemManager::getInstance()->removeItem(ItemIds::EVENING_BINOCULARS);
}
