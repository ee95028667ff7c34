#pragma once
// The red cooler box's bar lock under the parasol (view 20): three bars, each stepping through
// pictures 1 to 3 and back to none (a bar starts at 0, no picture).

#include <vector>

#include "framework/BarLock.h"

class CoolerBoxRedInput20 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "CoolerBoxRedInput20.csb";
    static constexpr int PICTURES = 3;
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The bars set now; outlive the lock's layer and a new game.
    static std::vector<int> currentBarList;

    static CoolerBoxRedInput20* create();

protected:
    CoolerBoxRedInput20();
};
