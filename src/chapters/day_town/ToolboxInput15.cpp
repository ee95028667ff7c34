/*
 * Gives DigitLock its start digits, its answer and a static list that keeps the digits between
 * visits. The first digit starts at 1 because that button has no 0.
 */
#include "chapters/day_town/ToolboxInput15.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

const std::vector<int> ToolboxInput15::DEFAULT_PASSWORDS = {1, 0, 0, 0};
// The number written inside the telephone box's door, seen once the box is open.
const std::vector<int> ToolboxInput15::CORRECT_PASSWORDS = {4, 7, 2, 8};
std::vector<int> ToolboxInput15::currentPasswords = ToolboxInput15::DEFAULT_PASSWORDS;

ToolboxInput15::ToolboxInput15()
    : DigitLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::DAY_TOOLBOX_LOCK_SOLVED},
                {.defaults = &DEFAULT_PASSWORDS, .answer = &CORRECT_PASSWORDS, .current = &currentPasswords,
                 .firstButtonWrap = FIRST_BUTTON_WRAP}) {}

ToolboxInput15* ToolboxInput15::create() { return engine::finishCreate(new ToolboxInput15()); }

// Knowing the number is not enough: 4728 counts only after the phone box key has been used.
bool ToolboxInput15::prerequisite() const { return ProgressManager::isUsed(ItemIds::DAY_PHONE_BOX_KEY); }
