#pragma once
// The bar lock of the radio by the empty beach chair (view 20): three buttons of three pictures each,
// stepping 0, 1 .. 3, 0.

#include <vector>

#include "framework/BarLock.h"

class RadioInput20 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "RadioInput20.csb";
    static constexpr int PICTURES = 3;
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the lock's layer.
    static std::vector<int> currentBarList;

    static RadioInput20* create();

protected:
    RadioInput20();
};
