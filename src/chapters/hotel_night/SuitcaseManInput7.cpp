/*
 * Sets up a DigitLock with three digits. The start digits, the answer and the digits set now are
 * statics handed over by address.
 */
#include "chapters/hotel_night/SuitcaseManInput7.h"

#include "data/ConditionIds.h"
#include "engine/base/Create.h"

const std::vector<int> SuitcaseManInput7::DEFAULT_PASSWORDS = {0, 0, 0};
// The pug's three marks, in the order they appear.
const std::vector<int> SuitcaseManInput7::CORRECT_PASSWORDS = {4, 1, 7};
// Starts as a copy of DEFAULT_PASSWORDS and so must be defined below it: statics in one file are
// initialised in order of definition.
std::vector<int> SuitcaseManInput7::currentPasswords = SuitcaseManInput7::DEFAULT_PASSWORDS;

SuitcaseManInput7::SuitcaseManInput7()
    : DigitLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::MAN_SUITCASE_LOCK_SOLVED},
                {.defaults = &DEFAULT_PASSWORDS, .answer = &CORRECT_PASSWORDS, .current = &currentPasswords}) {}

SuitcaseManInput7* SuitcaseManInput7::create() { return engine::finishCreate(new SuitcaseManInput7()); }
