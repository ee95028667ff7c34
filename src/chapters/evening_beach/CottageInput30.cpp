/*
 * Configures the shared DigitLock with four digits and their answer, and adds a story condition
 * through prerequisite. The digits shown live in a static list that the lock reaches by pointer.
 */
#include "chapters/evening_beach/CottageInput30.h"

#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

const std::vector<int> CottageInput30::DEFAULT_PASSWORDS = {0, 0, 0, 0};
// The number on the flag the woman of the left view waves (FlagWoman31, "flag").
const std::vector<int> CottageInput30::CORRECT_PASSWORDS = {7, 2, 9, 4};
// Copies the list above, so it has to be defined after it.
std::vector<int> CottageInput30::currentPasswords = CottageInput30::DEFAULT_PASSWORDS;

CottageInput30::CottageInput30()
    : DigitLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::EVENING_COTTAGE_LOCK_SOLVED},
                {.defaults = &DEFAULT_PASSWORDS, .answer = &CORRECT_PASSWORDS, .current = &currentPasswords}) {}

CottageInput30* CottageInput30::create() { return engine::finishCreate(new CottageInput30()); }

// Both conditions must hold: 7 2 9 4 alone is not enough.
bool CottageInput30::prerequisite() const {
    return ProgressManager::isComplete(ConditionIds::TURTLE_BALLOON_BURST) &&
           ProgressManager::isComplete(ConditionIds::ICE_CONES_SOLVED);
}
