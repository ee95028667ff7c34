#include "chapters/beach/SantaBagInput17.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> SantaBagInput17::DEFAULT_BAR_LIST = {0, 0, 0, 0};
// The four Christmas motifs on the beach towel over the chair of the parasol corner (Chair17),
// left to right: bell, star, stocking, tree.
const std::vector<int> SantaBagInput17::CORRECT_BAR_LIST = {3, 1, 4, 2};
std::vector<int> SantaBagInput17::currentBarList = SantaBagInput17::DEFAULT_BAR_LIST;

SantaBagInput17::SantaBagInput17()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::SANTA_BAG_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = PICTURES, .wrapTo = WRAP_TO}) {}

SantaBagInput17* SantaBagInput17::create() { return engine::finishCreate(new SantaBagInput17()); }

void SantaBagInput17::beforeCondition() {
    if (ProgressManager::isComplete(ConditionIds::BAR_GUITAR_CASE_LOCK_SOLVED))
        ItemManager::getInstance()->removeItem(ItemIds::BEACH_BINOCULARS);
    BarLock::beforeCondition();
}
