#pragma once
// The drawer in the left of the television board (view 5): four buttons, each stepping through
// the same four button marks; the marks on the game machine's buttons (view 6) give the answer.

#include <string>
#include <vector>

#include "framework/SymbolLock.h"

class TvBoardLeftInput5 : public SymbolLock {
public:
    static constexpr const char* LAYER_NAME = "TvBoardLeftInput5.csb";
    static constexpr float BLOCK_TIME = 2.3f;

    static const Pattern PATTERN;
    static const int BUTTOM_NUM;
    static const std::vector<std::string> DEFAULT_PASSWORDS;
    static const std::vector<std::string> CORRECT_PASSWORDS;
    // The marks shown now; outlive the lock's layer.
    static std::vector<std::string> currentPassword;

    static TvBoardLeftInput5* create();

protected:
    TvBoardLeftInput5();
};
