#pragma once
// The toolbox's digit lock (view 23): four buttons counting 0 to 9. It takes its answer only once
// the mop head (item 1140) has been used at the fence.

#include <vector>

#include "framework/DigitLock.h"

class ToolboxInput23 : public DigitLock {
public:
    static constexpr const char* LAYER_NAME = "ToolboxInput23.csb";

    static const std::vector<int> DEFAULT_PASSWORDS;
    static const std::vector<int> CORRECT_PASSWORDS;
    // The digits shown now; outlive the lock's layer and a new game.
    static std::vector<int> currentPasswords;

    static ToolboxInput23* create();

protected:
    ToolboxInput23();
    bool prerequisite() const override;
};
