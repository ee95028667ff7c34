/*
 * Sets up a SymbolLock with four positions that share one list of marks. Pattern, defaults, answer
 * and current marks are statics passed by address.
 */
#include "chapters/hotel_night/TvBoardLeftInput5.h"

#include "data/ConditionIds.h"
#include "engine/base/Create.h"

namespace {
const std::vector<std::string> MARKS = {"○", "×", "△", "□"};
}

// One row for each button. MARKS has to stand above, since these statics are built in order of
// definition.
const SymbolLock::Pattern TvBoardLeftInput5::PATTERN = {MARKS, MARKS, MARKS, MARKS};
// Derived from the rows of PATTERN, here 4, so it must follow that definition.
const int TvBoardLeftInput5::BUTTOM_NUM = static_cast<int>(TvBoardLeftInput5::PATTERN.size());
const std::vector<std::string> TvBoardLeftInput5::DEFAULT_PASSWORDS = {"○", "○", "○", "○"};
// The marks on the game machine's four buttons, left to right.
const std::vector<std::string> TvBoardLeftInput5::CORRECT_PASSWORDS = {"△", "□", "×", "△"};
std::vector<std::string> TvBoardLeftInput5::currentPassword = TvBoardLeftInput5::DEFAULT_PASSWORDS;

TvBoardLeftInput5::TvBoardLeftInput5()
    : SymbolLock(
          {.layerName = LAYER_NAME, .lockCondition = ConditionIds::TV_DRAWER_LOCK_SOLVED, .blockTime = BLOCK_TIME},
          {.pattern = &PATTERN,
           .defaults = &DEFAULT_PASSWORDS,
           .answer = &CORRECT_PASSWORDS,
           .current = &currentPassword}) {}

TvBoardLeftInput5* TvBoardLeftInput5::create() { return engine::finishCreate(new TvBoardLeftInput5()); }
