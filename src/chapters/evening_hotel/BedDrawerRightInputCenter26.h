#pragma once
// The bar lock of the right chest's centre drawer (view 26): three buttons, each stepping through
// states 0 to 4 (4 goes back to 0, which shows none of the four pictures). It takes its answer
// only once the broken brush (item 1144) and the pillow's find (item 1125) are both used.

#include <vector>

#include "framework/BarLock.h"

class BedDrawerRightInputCenter26 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "BedDrawerRightInputCenter26.csb";
    static constexpr int PICTURES = 4;
    static constexpr int WRAP_TO = 0;
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the lock's layer and a new game.
    static std::vector<int> currentBarList;

    static BedDrawerRightInputCenter26* create();

protected:
    BedDrawerRightInputCenter26();

    bool prerequisite() const override;
};
