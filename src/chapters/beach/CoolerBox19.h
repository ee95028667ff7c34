#pragma once
// The cooler box on the left wall (view 19), shut by its digit lock: solved, it opens once by
// itself and the knife (item 1092) inside is a pick-up; later a tap opens it again.

#include "framework/LockedCloseUp.h"

class CoolerBox19 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "CoolerBox19.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static CoolerBox19* create();
    void mix() override {}
    bool canMix() override { return false; }

protected:
    CoolerBox19();
};
