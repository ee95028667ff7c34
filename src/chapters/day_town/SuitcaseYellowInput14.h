#pragma once
// The bar lock of the yellow suitcase under the map (view 14): four buttons of four bars each,
// stepping 0, 1 .. 4, 0; it solves (2048) only once the bus has left (2115).

#include <vector>

#include "framework/BarLock.h"

class SuitcaseYellowInput14 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "SuitcaseYellowInput14.csb";
    static constexpr int PICTURES = 4;
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the lock's layer.
    static std::vector<int> currentBarList;

    static SuitcaseYellowInput14* create();

protected:
    bool prerequisite() const override;
protected:
    SuitcaseYellowInput14();
};
