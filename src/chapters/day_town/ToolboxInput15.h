#pragma once
// The toolbox's digit lock (view 15): four buttons, the first counting 1 to 9, the others 0 to 9.
// It takes its answer only once the key of the telephone box (item 1076) has been used.

#include <vector>

#include "framework/DigitLock.h"

class ToolboxInput15 : public DigitLock {
public:
    static constexpr const char* LAYER_NAME = "ToolboxInput15.csb";
    // Button "1" never shows 0: after 9 it goes back to 1.
    static constexpr int FIRST_BUTTON_WRAP = 1;

    static const std::vector<int> DEFAULT_PASSWORDS;
    static const std::vector<int> CORRECT_PASSWORDS;
    // The digits shown now; outlive the lock's layer and a new game.
    static std::vector<int> currentPasswords;

    static ToolboxInput15* create();

protected:
    ToolboxInput15();
    bool prerequisite() const override;
};
