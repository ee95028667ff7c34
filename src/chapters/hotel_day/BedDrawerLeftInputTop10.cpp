/*
 * Configures a three-button DigitLock that also depends on the binoculars: they must be got for
 * the answer to count, and they are removed in beforeCondition.
 */
#include "chapters/hotel_day/BedDrawerLeftInputTop10.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

const std::vector<int> BedDrawerLeftInputTop10::DEFAULT_PASSWORDS = {0, 0, 0};
// The sail numbers of the three boats seen from the left window, left to right.
const std::vector<int> BedDrawerLeftInputTop10::CORRECT_PASSWORDS = {7, 10, 3};
// Copied from the defaults, which must be defined above it.
std::vector<int> BedDrawerLeftInputTop10::currentPasswords = BedDrawerLeftInputTop10::DEFAULT_PASSWORDS;

// The last digit is raised to 10 because the answer 7, 10, 3 needs it.
BedDrawerLeftInputTop10::BedDrawerLeftInputTop10()
    : DigitLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::LEFT_CHEST_LOCK_SOLVED},
                {.defaults = &DEFAULT_PASSWORDS, .answer = &CORRECT_PASSWORDS, .current = &currentPasswords,
                 .lastDigit = LAST_VALUE}) {}

BedDrawerLeftInputTop10* BedDrawerLeftInputTop10::create() {
    return engine::finishCreate(new BedDrawerLeftInputTop10());
}

bool BedDrawerLeftInputTop10::prerequisite() const { return ProgressManager::isGot(ItemIds::HOTEL_BINOCULARS); }

void BedDrawerLeftInputTop10::beforeCondition() {
    // This override replaces the base's step, so that step has to be called by name.
    DigitLock::beforeCondition();
    ItemManager::getInstance()->removeItem(ItemIds::HOTEL_BINOCULARS);
}
