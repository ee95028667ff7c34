#pragma once
// The guitar case's bar lock by the bar (view 32): three buttons, each stepping through states 0
// to 6 (6 goes back to 0, which shows none of its six pictures).

#include <vector>

#include "framework/BarLock.h"

class GuitarCaseInput32 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "GuitarCaseInput32.csb";
    static constexpr int PICTURES = 6;
    static constexpr int WRAP_TO = 0;
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the lock's layer and a new game.
    static std::vector<int> currentBarList;

    static GuitarCaseInput32* create();

protected:
    GuitarCaseInput32();
};
