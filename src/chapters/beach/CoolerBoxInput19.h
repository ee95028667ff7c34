#pragma once
// The digit lock of the cooler box (view 19): three buttons, each counting 0 to 9; it takes its
// answer only once the heel (item 1091) has been given to the woman.

#include <vector>

#include "framework/DigitLock.h"

class CoolerBoxInput19 : public DigitLock {
public:
    static constexpr const char* LAYER_NAME = "CoolerBoxInput19.csb";

    static const std::vector<int> DEFAULT_PASSWORDS;
    static const std::vector<int> CORRECT_PASSWORDS;
    // The digits shown now; outlive the lock's layer.
    static std::vector<int> currentPasswords;

    static CoolerBoxInput19* create();

protected:
    CoolerBoxInput19();

    bool prerequisite() const override;
};
