#pragma once
// The silver bag's bar lock (view 15): six buttons, each stepping through no picture and three
// pictures. It has no prerequisite.

#include <vector>

#include "framework/BarLock.h"

class SilverBagInput15 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "SilverBagInput15.csb";
    static constexpr int PICTURES = 3;
    // The state after the third: the empty one.
    static constexpr int WRAP_TO = 0;
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the lock's layer and a new game.
    static std::vector<int> currentBarList;

    static SilverBagInput15* create();

protected:
    SilverBagInput15();
};
