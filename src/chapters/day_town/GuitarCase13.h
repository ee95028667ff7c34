#pragma once
// The guitarist's case (view 13), shut by its bar lock (GuitarCaseInput13). Once solved it opens
// by itself the first time and with a tap on later visits, and holds the pizza cutter (item 1072).

#include "framework/LockedCloseUp.h"

class GuitarCase13 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "GuitarCase13.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static GuitarCase13* create();
    void mix() override {}
    bool canMix() override { return false; }

protected:
    GuitarCase13();
};
