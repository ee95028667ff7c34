#include "chapters/evening_hotel/BedDrawerRightInputCenter26.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> BedDrawerRightInputCenter26::DEFAULT_BAR_LIST = {0, 0, 0};
// The lamp's colours between its blue ones (Lamp26, "lamp"): red, white, grey; the buttons'
// pictures 1 to 4 are red, white, grey and blue.
const std::vector<int> BedDrawerRightInputCenter26::CORRECT_BAR_LIST = {1, 2, 3};
std::vector<int> BedDrawerRightInputCenter26::currentBarList = BedDrawerRightInputCenter26::DEFAULT_BAR_LIST;

BedDrawerRightInputCenter26::BedDrawerRightInputCenter26()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::EVENING_RIGHT_CHEST_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = PICTURES, .wrapTo = WRAP_TO}) {}

BedDrawerRightInputCenter26* BedDrawerRightInputCenter26::create() {
    return engine::finishCreate(new BedDrawerRightInputCenter26());
}

bool BedDrawerRightInputCenter26::prerequisite() const {
    return ProgressManager::isUsed(ItemIds::BRUSH_BROKEN) && ProgressManager::isUsed(ItemIds::PAINTS);
}
