/*
 * Sets up a four-button BarLock with its start, answer and current states, and adds the condition
 * that the scissors have been used.
 */
#include "chapters/hotel_day/ToolboxInput11.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> ToolboxInput11::DEFAULT_BAR_LIST = {0, 0, 0, 0};
// The four flags seen from the balcony (BalconyLookdown10): 2, 4, 1 and 3 stripes, left to right.
const std::vector<int> ToolboxInput11::CORRECT_BAR_LIST = {2, 4, 1, 3};
// A copy of the defaults, so it must stay below DEFAULT_BAR_LIST: statics in one file are
// initialised in the order they are defined.
std::vector<int> ToolboxInput11::currentBarList = ToolboxInput11::DEFAULT_BAR_LIST;

// BarLock gets the addresses of static lists, which stay valid for longer than any one lock layer.
ToolboxInput11::ToolboxInput11()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::HOTEL_TOOLBOX_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = PICTURES}) {}

ToolboxInput11* ToolboxInput11::create() { return engine::finishCreate(new ToolboxInput11()); }

bool ToolboxInput11::prerequisite() const { return ProgressManager::isUsed(ItemIds::HOTEL_SCISSORS); }
