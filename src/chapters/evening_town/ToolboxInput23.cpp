/*
 * Sets up a four-digit lock by handing DigitLock pointers to three static lists: the start digits,
 * the answer and the digits on show. The only rule added here is that the mop tip must have been
 * used.
 */
#include "chapters/evening_town/ToolboxInput23.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

const std::vector<int> ToolboxInput23::DEFAULT_PASSWORDS = {0, 0, 0, 0};
// The bus stop's timetable (BusStation23, "timetable"): the departure time 5 1 9 3 in its frame.
const std::vector<int> ToolboxInput23::CORRECT_PASSWORDS = {5, 1, 9, 3};
// A copy of the defaults, so this definition must stay below theirs: statics in one file are
// initialised from top to bottom.
std::vector<int> ToolboxInput23::currentPasswords = ToolboxInput23::DEFAULT_PASSWORDS;

ToolboxInput23::ToolboxInput23()
    : DigitLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::EVENING_TOOLBOX_LOCK_SOLVED},
                {.defaults = &DEFAULT_PASSWORDS, .answer = &CORRECT_PASSWORDS, .current = &currentPasswords}) {}

ToolboxInput23* ToolboxInput23::create() { return engine::finishCreate(new ToolboxInput23()); }

bool ToolboxInput23::prerequisite() const { return ProgressManager::isUsed(ItemIds::MOP_TIP); }
