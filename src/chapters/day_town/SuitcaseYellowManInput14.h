#pragma once
// The bar lock of the man's yellow suitcase (view 14): four buttons of four bars each, stepping
// 0, 1 .. 4, 0; solving it (2050) lets the suitcase open.

#include <vector>

#include "framework/BarLock.h"

class SuitcaseYellowManInput14 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "SuitcaseYellowManInput14.csb";
    static constexpr int PICTURES = 4;
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the lock's layer.
    static std::vector<int> currentBarList;

    static SuitcaseYellowManInput14* create();

protected:
    SuitcaseYellowManInput14();
};
