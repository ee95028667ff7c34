#pragma once
// The guitarist's case (view 4): three bars of six pictures; the blank start never returns.

#include <vector>

#include "framework/BarLock.h"

class WhiteBoxInput4 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "WhiteBoxInput4.csb";
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the lock's layer.
    static std::vector<int> currentBarList;

    static WhiteBoxInput4* create();

protected:
    WhiteBoxInput4();
};
