#pragma once
// The digit lock of the cameraman's bag (view 19): three buttons, each counting 0 to 9; no
// prerequisite.

#include <vector>

#include "framework/DigitLock.h"

class CameraManBagInput19 : public DigitLock {
public:
    static constexpr const char* LAYER_NAME = "CameraManBagInput19.csb";

    static const std::vector<int> DEFAULT_PASSWORDS;
    static const std::vector<int> CORRECT_PASSWORDS;
    // The digits shown now; outlive the lock's layer.
    static std::vector<int> currentPasswords;

    static CameraManBagInput19* create();

protected:
    CameraManBagInput19();
};
