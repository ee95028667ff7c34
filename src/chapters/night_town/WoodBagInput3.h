#pragma once
// The wooden bag on the bus (view 3): six bars of three pictures.

#include <vector>

#include "framework/BarLock.h"

class WoodBagInput3 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "WoodBagInput3.csb";
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the lock's layer.
    static std::vector<int> currentBarList;

    static WoodBagInput3* create();

protected:
    WoodBagInput3();
};
