#pragma once
// The toolbox by the fireplace, shut by its bar lock (ToolboxInput11). Once solved it opens by
// itself the first time and with a tap on later visits, and holds the binoculars (item 1058).

#include "framework/LockedCloseUp.h"

class Toolbox11 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Toolbox11.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static Toolbox11* create();
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Toolbox11();
};
