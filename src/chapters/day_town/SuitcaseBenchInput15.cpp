/*
 * Supplies DigitLock with its start digits, its answer and the digits now shown, and adds one
 * condition of its own through prerequisite.
 */
#include "chapters/day_town/SuitcaseBenchInput15.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

// Must stay above currentPasswords, which is copied from it at program start in order of
// definition.
const std::vector<int> SuitcaseBenchInput15::DEFAULT_PASSWORDS = {0, 0, 0, 0};
// The departure time on the bus stop's timetable, 16:45.
const std::vector<int> SuitcaseBenchInput15::CORRECT_PASSWORDS = {1, 6, 4, 5};
std::vector<int> SuitcaseBenchInput15::currentPasswords = SuitcaseBenchInput15::DEFAULT_PASSWORDS;

// The base gets the addresses of static lists, so they stay valid however often the lock is
// rebuilt.
SuitcaseBenchInput15::SuitcaseBenchInput15()
    : DigitLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::BENCH_SUITCASE_LOCK_SOLVED},
                {.defaults = &DEFAULT_PASSWORDS, .answer = &CORRECT_PASSWORDS, .current = &currentPasswords}) {}

SuitcaseBenchInput15* SuitcaseBenchInput15::create() { return engine::finishCreate(new SuitcaseBenchInput15()); }

bool SuitcaseBenchInput15::prerequisite() const { return ProgressManager::isUsed(ItemIds::STEAK); }
