/*
 * Configures BarLock for the guitar case and ties its answer to the use of the milk.
 */
#include "chapters/day_town/GuitarCaseInput13.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> GuitarCaseInput13::DEFAULT_BAR_LIST = {0, 0, 0, 0};
// The four notes on the guitarist's sheet (MusicNote13): on lines 3, 1, 4 and 2 counted from the
// bottom, left to right.
const std::vector<int> GuitarCaseInput13::CORRECT_BAR_LIST = {3, 1, 4, 2};
// A copy of the defaults, so it must stay below their definition: statics of one source file are
// initialized in order.
std::vector<int> GuitarCaseInput13::currentBarList = GuitarCaseInput13::DEFAULT_BAR_LIST;

// The base receives the addresses of the three lists, which are static and so outlive it.
GuitarCaseInput13::GuitarCaseInput13()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::DAY_GUITAR_CASE_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = PICTURES, .wrapTo = 1}) {}

GuitarCaseInput13* GuitarCaseInput13::create() { return engine::finishCreate(new GuitarCaseInput13()); }

bool GuitarCaseInput13::prerequisite() const { return ProgressManager::isUsed(ItemIds::MILK); }
