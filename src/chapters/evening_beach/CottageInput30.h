#pragma once
// The cottage's digit lock (view 30): four buttons counting 0 to 9. It solves (2215) only once
// the turtle has been helped (2237) and the ice-cone lock of the evening town is solved (2230).

#include <vector>

#include "framework/DigitLock.h"

class CottageInput30 : public DigitLock {
public:
    static constexpr const char* LAYER_NAME = "CottageInput30.csb";

    static const std::vector<int> DEFAULT_PASSWORDS;
    static const std::vector<int> CORRECT_PASSWORDS;
    // The digits shown now; outlive the lock's layer and a new game.
    static std::vector<int> currentPasswords;

    static CottageInput30* create();

protected:
    CottageInput30();
    bool prerequisite() const override;
};
