#pragma once
// The red cooler box under the parasol (view 20), shut by its bar lock (CoolerBoxRedInput20). Once
// solved it opens by itself the first time and with a tap on later visits, and holds the tennis
// ball (item 1085).

#include "framework/LockedCloseUp.h"

class CoolerBoxRed20 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "CoolerBoxRed20.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static CoolerBoxRed20* create();
    void mix() override {}
    bool canMix() override { return false; }

protected:
    CoolerBoxRed20();
};
