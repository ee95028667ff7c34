#include "chapters/beach/ToolboxSandInput17.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> ToolboxSandInput17::DEFAULT_BAR_LIST = {0, 0, 0};
// The three shells drawn on Santa's sign once the toolbox is dug up (SantaSign17), left to
// right: scallop, conch, starfish.
const std::vector<int> ToolboxSandInput17::CORRECT_BAR_LIST = {2, 3, 1};
std::vector<int> ToolboxSandInput17::currentBarList = ToolboxSandInput17::DEFAULT_BAR_LIST;

ToolboxSandInput17::ToolboxSandInput17()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::SAND_TOOLBOX_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = PICTURES, .wrapTo = WRAP_TO}) {}

ToolboxSandInput17* ToolboxSandInput17::create() { return engine::finishCreate(new ToolboxSandInput17()); }

bool ToolboxSandInput17::prerequisite() const { return ProgressManager::isUsed(ItemIds::SURFBOARD_BROKEN); }
