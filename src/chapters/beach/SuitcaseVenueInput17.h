#pragma once
// The bar lock of the suitcase at the venue (view 17): four buttons of four pictures each,
// stepping 0, 1 .. 4, 0.

#include <vector>

#include "framework/BarLock.h"

class SuitcaseVenueInput17 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "SuitcaseVenueInput17.csb";
    static constexpr int PICTURES = 4;
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the lock's layer.
    static std::vector<int> currentBarList;

    static SuitcaseVenueInput17* create();

protected:
    SuitcaseVenueInput17();
};
