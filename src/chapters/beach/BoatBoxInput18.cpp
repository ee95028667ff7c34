/*
 * Gives DigitLock its start digits, its answer and the static vector holding the digits on show.
 */
#include "chapters/beach/BoatBoxInput18.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

const std::vector<int> BoatBoxInput18::DEFAULT_PASSWORDS = {0, 0, 0, 0};
// The price chalked on the table's menu board (MenuSign18, "price").
const std::vector<int> BoatBoxInput18::CORRECT_PASSWORDS = {3, 8, 1, 6};
// Copied from the defaults, so it must stay below them: statics of one source file are initialised
// from top to bottom.
std::vector<int> BoatBoxInput18::currentPasswords = BoatBoxInput18::DEFAULT_PASSWORDS;

BoatBoxInput18::BoatBoxInput18()
    : DigitLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::BOAT_BOX_LOCK_SOLVED},
                {.defaults = &DEFAULT_PASSWORDS, .answer = &CORRECT_PASSWORDS, .current = &currentPasswords}) {}

BoatBoxInput18* BoatBoxInput18::create() { return engine::finishCreate(new BoatBoxInput18()); }

// Until the chalk is used, this returns false even with 3816 set.
bool BoatBoxInput18::prerequisite() const { return ProgressManager::isUsed(ItemIds::BEACH_CHALK); }
