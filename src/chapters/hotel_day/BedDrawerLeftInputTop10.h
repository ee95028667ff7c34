#pragma once
// The digit lock of the left chest's top drawer (view 10): three buttons, each counting 0 to 10.
// It takes its answer only while the binoculars (item 1058) are got, and uses them up when solved.

#include <vector>

#include "framework/DigitLock.h"

class BedDrawerLeftInputTop10 : public DigitLock {
public:
    static constexpr const char* LAYER_NAME = "BedDrawerLeftInputTop10.csb";
    static constexpr int LAST_VALUE = 10;

    static const std::vector<int> DEFAULT_PASSWORDS;
    static const std::vector<int> CORRECT_PASSWORDS;
    // The values shown now; outlive the lock's layer.
    static std::vector<int> currentPasswords;

    static BedDrawerLeftInputTop10* create();

protected:
    BedDrawerLeftInputTop10();

    bool prerequisite() const override;
    void beforeCondition() override;
};
