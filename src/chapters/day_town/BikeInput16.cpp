/*
 * Supplies the letters, the answer and the kept state to SymbolLock, which receives them as
 * pointers to statics and so needs no copies per layer. The definitions depend on their order
 * here, since each is built from ones above it.
 */
#include "chapters/day_town/BikeInput16.h"

#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

namespace {
// The answer must use these letters: B, O and D sit at indexes 1, 5 and 2.
const std::vector<std::string> LETTERS = {"A", "B", "D", "E", "L", "O"};
}

const SymbolLock::Pattern BikeInput16::PATTERN = {LETTERS, LETTERS, LETTERS};
// One entry per button, so 3 here.
const int BikeInput16::BUTTOM_NUM = static_cast<int>(BikeInput16::PATTERN.size());
const std::vector<std::string> BikeInput16::DEFAULT_PASSWORDS = {"A", "A", "A"};
// The letters painted on the bike's sign, left to right.
const std::vector<std::string> BikeInput16::CORRECT_PASSWORDS = {"B", "O", "D"};
// Starts as a copy, so changing it leaves the defaults intact.
std::vector<std::string> BikeInput16::currentPassword = BikeInput16::DEFAULT_PASSWORDS;

BikeInput16::BikeInput16()
    : SymbolLock(
          {.layerName = LAYER_NAME, .lockCondition = ConditionIds::BIKE_BOX_LOCK_SOLVED, .blockTime = BLOCK_TIME},
          {.pattern = &PATTERN,
           .defaults = &DEFAULT_PASSWORDS,
           .answer = &CORRECT_PASSWORDS,
           .current = &currentPassword}) {}

BikeInput16* BikeInput16::create() { return engine::finishCreate(new BikeInput16()); }

bool BikeInput16::prerequisite() const { return ProgressManager::isComplete(ConditionIds::DAY_BUS_LEFT); }
