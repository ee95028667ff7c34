#pragma once
// The toolbox the mole left beside the manhole (view 15), shut by its digit lock
// (ToolboxInput15). Once solved it opens by itself the first time and with a tap on later
// visits, and holds the brush (item 1077).

#include "framework/LockedCloseUp.h"

class Toolbox15 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Toolbox15.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static Toolbox15* create();
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Toolbox15();
};
