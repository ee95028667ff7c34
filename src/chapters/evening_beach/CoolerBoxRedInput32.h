#pragma once
// The red cooler box's bar lock (view 32): five buttons, each stepping through pictures 1 to 4
// and from 4 back to 1 (a start state 0 shows none until the first press). It solves only once
// the ice-cone lock of the evening town is solved (2230) and the telephone box's key (item 1141)
// is used.

#include <vector>

#include "framework/BarLock.h"

class CoolerBoxRedInput32 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "CoolerBoxRedInput32.csb";
    static constexpr int PICTURES = 4;
    static constexpr int WRAP_TO = 1;
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the lock's layer and a new game.
    static std::vector<int> currentBarList;

    static CoolerBoxRedInput32* create();

protected:
    CoolerBoxRedInput32();
    bool prerequisite() const override;
};
