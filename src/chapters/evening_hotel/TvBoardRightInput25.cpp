#include "chapters/evening_hotel/TvBoardRightInput25.h"

#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

const std::vector<int> TvBoardRightInput25::DEFAULT_BAR_LIST = {0, 0, 0, 0};
// The star picture over the washbasin (WashbasinStar28, "stars"): how many stars stand in each
// of its four columns, left to right.
const std::vector<int> TvBoardRightInput25::CORRECT_BAR_LIST = {3, 1, 4, 2};
std::vector<int> TvBoardRightInput25::currentBarList = TvBoardRightInput25::DEFAULT_BAR_LIST;

TvBoardRightInput25::TvBoardRightInput25()
    : BarLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::EVENING_TV_RIGHT_DRAWER_LOCK_SOLVED},
              {.defaults = &DEFAULT_BAR_LIST, .answer = &CORRECT_BAR_LIST, .current = &currentBarList,
               .pictures = PICTURES, .wrapTo = WRAP_TO}) {}

TvBoardRightInput25* TvBoardRightInput25::create() { return engine::finishCreate(new TvBoardRightInput25()); }

bool TvBoardRightInput25::prerequisite() const { return ProgressManager::isComplete(ConditionIds::ICE_CONES_SOLVED); }
