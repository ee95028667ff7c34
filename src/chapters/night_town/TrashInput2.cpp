/*
 * Sets up the bin's bar lock from static lists and adds a story condition to the answer, so the
 * right pictures alone don't open it.
 */
#include "chapters/night_town/TrashInput2.h"

#include "data/ConditionIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> TrashInput2::DEFAULT_BAR_LIST = {0, 0, 0};
// Triangle, square, circle: the shapes on the garbage bag of the same corner.
const std::vector<int> TrashInput2::CORRECT_BAR_LIST = {2, 3, 1};
// Starts as a copy of the defaults defined above, then keeps the player's setting between visits.
std::vector<int> TrashInput2::currentBarList = TrashInput2::DEFAULT_BAR_LIST;

TrashInput2::TrashInput2()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::TRASH_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = 3}) {}

TrashInput2* TrashInput2::create() { return engine::finishCreate(new TrashInput2()); }

// Until COW_GONE is complete this is false, even with the bars at {2, 3, 1}.
bool TrashInput2::prerequisite() const { return ProgressManager::isComplete(ConditionIds::COW_GONE); }
