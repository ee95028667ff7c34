#pragma once
// The man's suitcase behind the lounge door (view 7): three digits; the marks that appear one by
// one over the pug by the fireplace give them in order.

#include <vector>

#include "framework/DigitLock.h"

class SuitcaseManInput7 : public DigitLock {
public:
    static constexpr const char* LAYER_NAME = "SuitcaseManInput7.csb";
    static const std::vector<int> DEFAULT_PASSWORDS;
    static const std::vector<int> CORRECT_PASSWORDS;
    // The digits set now; outlive the lock's layer.
    static std::vector<int> currentPasswords;

    static SuitcaseManInput7* create();

protected:
    SuitcaseManInput7();
};
