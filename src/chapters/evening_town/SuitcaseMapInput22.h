#pragma once
// The bar lock of the map's suitcase (view 22): eight buttons, each stepping through states 0 to
// 3 (3 goes back to 0, which shows none of its three pictures).

#include <vector>

#include "framework/BarLock.h"

class SuitcaseMapInput22 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "SuitcaseMapInput22.csb";
    static constexpr int PICTURES = 3;
    static constexpr int WRAP_TO = 0;
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the lock's layer and a new game.
    static std::vector<int> currentBarList;

    static SuitcaseMapInput22* create();

protected:
    SuitcaseMapInput22();
};
