#pragma once
// The four-digit lock of the bench suitcase (view 15); it takes its answer (2058) only once
// item 1070 has been used in the trap.

#include <vector>

#include "framework/DigitLock.h"

class SuitcaseBenchInput15 : public DigitLock {
public:
    static constexpr const char* LAYER_NAME = "SuitcaseBenchInput15.csb";

    static const std::vector<int> DEFAULT_PASSWORDS;
    static const std::vector<int> CORRECT_PASSWORDS;
    // The digits shown now; outlive the lock's layer.
    static std::vector<int> currentPasswords;

    static SuitcaseBenchInput15* create();

protected:
    SuitcaseBenchInput15();
    bool prerequisite() const override;
};
