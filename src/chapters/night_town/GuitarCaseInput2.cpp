/*
 * Supplies the lobby case's digits and solved condition to DigitLock, and makes use of the
 * corkscrew its prerequisite.
 */
#include "chapters/night_town/GuitarCaseInput2.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

const std::vector<int> GuitarCaseInput2::DEFAULT_PASSWORDS = {0, 0, 0, 0};
// The year on the label of the bottle the waiter opens with the corkscrew.
const std::vector<int> GuitarCaseInput2::CORRECT_PASSWORDS = {1, 9, 8, 4};
// Copies the defaults, so it must stay below their definition: statics in one source file are
// initialised from top to bottom, and an earlier copy would read an unconstructed vector.
std::vector<int> GuitarCaseInput2::currentPasswords = GuitarCaseInput2::DEFAULT_PASSWORDS;

GuitarCaseInput2::GuitarCaseInput2()
    : DigitLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::LOBBY_GUITAR_CASE_LOCK_SOLVED},
                {.defaults = &DEFAULT_PASSWORDS, .answer = &CORRECT_PASSWORDS, .current = &currentPasswords}) {}

GuitarCaseInput2* GuitarCaseInput2::create() { return engine::finishCreate(new GuitarCaseInput2()); }

bool GuitarCaseInput2::prerequisite() const { return ProgressManager::isUsed(ItemIds::CORKSCREW); }
