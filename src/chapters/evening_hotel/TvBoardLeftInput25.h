#pragma once
// The digit lock of the TV board's left drawer (view 25): three buttons counting 0 to 9.

#include <vector>

#include "framework/DigitLock.h"

class TvBoardLeftInput25 : public DigitLock {
public:
    static constexpr const char* LAYER_NAME = "TvBoardLeftInput25.csb";

    static const std::vector<int> DEFAULT_PASSWORDS;
    static const std::vector<int> CORRECT_PASSWORDS;
    // The digits shown now; outlive the lock's layer and a new game.
    static std::vector<int> currentPasswords;

    static TvBoardLeftInput25* create();

protected:
    TvBoardLeftInput25();
};
