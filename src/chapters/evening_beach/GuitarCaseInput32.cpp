#include "chapters/evening_beach/GuitarCaseInput32.h"

#include "data/ConditionIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> GuitarCaseInput32::DEFAULT_BAR_LIST = {0, 0, 0};
// The bar's menu board (Bar32, "menu"): the number of stars beside each of its three lines, top
// to bottom.
const std::vector<int> GuitarCaseInput32::CORRECT_BAR_LIST = {5, 2, 6};
std::vector<int> GuitarCaseInput32::currentBarList = GuitarCaseInput32::DEFAULT_BAR_LIST;

GuitarCaseInput32::GuitarCaseInput32()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::EVENING_GUITAR_CASE_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = PICTURES, .wrapTo = WRAP_TO}) {}

GuitarCaseInput32* GuitarCaseInput32::create() { return engine::finishCreate(new GuitarCaseInput32()); }
