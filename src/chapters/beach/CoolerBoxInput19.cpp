/*
 * Sets up a DigitLock with pointers to three static lists, so the digits belong to the class and
 * not to one layer.
 */
#include "chapters/beach/CoolerBoxInput19.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

const std::vector<int> CoolerBoxInput19::DEFAULT_PASSWORDS = {0, 0, 0};
// The flags on the sand castle's three towers, left to right.
const std::vector<int> CoolerBoxInput19::CORRECT_PASSWORDS = {2, 6, 9};
// Must stay below DEFAULT_PASSWORDS: statics in one source file are initialised in order, and this
// one copies that list.
std::vector<int> CoolerBoxInput19::currentPasswords = CoolerBoxInput19::DEFAULT_PASSWORDS;

CoolerBoxInput19::CoolerBoxInput19()
    : DigitLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::BEACH_COOLER_BOX_LOCK_SOLVED},
                {.defaults = &DEFAULT_PASSWORDS, .answer = &CORRECT_PASSWORDS, .current = &currentPasswords}) {}

CoolerBoxInput19* CoolerBoxInput19::create() { return engine::finishCreate(new CoolerBoxInput19()); }

bool CoolerBoxInput19::prerequisite() const { return ProgressManager::isUsed(ItemIds::HEEL); }
