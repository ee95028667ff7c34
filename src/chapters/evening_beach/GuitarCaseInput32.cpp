#include "chapters/evening_beach/GuitarCaseInput32.h"

#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> GuitarCaseInput32::DEFAULT_BAR_LIST = {0, 0, 0};
// The bar's menu board (Bar32, "menu"): the number of stars beside each of its three lines, top
// to bottom.
const std::vector<int> GuitarCaseInput32::CORRECT_BAR_LIST = {5, 2, 6};
std::vector<int> GuitarCaseInput32::currentBarList = GuitarCaseInput32::DEFAULT_BAR_LIST;

GuitarCaseInput32::GuitarCaseInput32()
    : BarLock({LAYER_NAME, LOCK_CONDITION}, {&DEFAULT_BAR_LIST, &CORRECT_BAR_LIST, &currentBarList, PICTURES, WRAP_TO,
                                             Display::SINGLE, SoundManager::fileName::VANITY_BTN}) {}

GuitarCaseInput32* GuitarCaseInput32::create() { return engine::finishCreate(new GuitarCaseInput32()); }
