#include "chapters/evening_hotel/TvBoardLeftInput25.h"

#include "data/ConditionIds.h"
#include "engine/base/Create.h"

const std::vector<int> TvBoardLeftInput25::DEFAULT_PASSWORDS = {0, 0, 0};
// The room number on the key tag lying on the table behind the door (Table25, "tag").
const std::vector<int> TvBoardLeftInput25::CORRECT_PASSWORDS = {4, 1, 7};
std::vector<int> TvBoardLeftInput25::currentPasswords = TvBoardLeftInput25::DEFAULT_PASSWORDS;

TvBoardLeftInput25::TvBoardLeftInput25()
    : DigitLock({.layerName = LAYER_NAME, .lockCondition = ConditionIds::EVENING_TV_LEFT_DRAWER_LOCK_SOLVED},
                {.defaults = &DEFAULT_PASSWORDS, .answer = &CORRECT_PASSWORDS, .current = &currentPasswords}) {}

TvBoardLeftInput25* TvBoardLeftInput25::create() { return engine::finishCreate(new TvBoardLeftInput25()); }
