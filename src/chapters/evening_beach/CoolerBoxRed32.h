#pragma once
// The red cooler box under the parasol (view 32), shut by its bar lock (CoolerBoxRedInput32,
// 2217). Once solved it opens by itself the first time (2218) and with a tap on later visits,
// and holds the net of fish (item 1159). Its lid carries the lock's code ("label").

#include "framework/EveningCloseUp.h"

class CoolerBoxRed32 : public EveningCloseUp {
public:
    static constexpr const char* LAYER_NAME = "CoolerBoxRed32.csb";

    static CoolerBoxRed32* create();
    bool init() override;

protected:
    CoolerBoxRed32() = default;
};
