#include "chapters/beach/SuitcaseDiverInput20.h"

#include "data/ConditionIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> SuitcaseDiverInput20::DEFAULT_BAR_LIST = {0, 0, 0};
// The shells on the diver's wetsuit (Diver20), top to bottom: three, one and two; a bar in state k
// shows k shells.
const std::vector<int> SuitcaseDiverInput20::CORRECT_BAR_LIST = {3, 1, 2};
std::vector<int> SuitcaseDiverInput20::currentBarList = SuitcaseDiverInput20::DEFAULT_BAR_LIST;

SuitcaseDiverInput20::SuitcaseDiverInput20()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::DIVER_SUITCASE_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = PICTURES}) {}

SuitcaseDiverInput20* SuitcaseDiverInput20::create() { return engine::finishCreate(new SuitcaseDiverInput20()); }
