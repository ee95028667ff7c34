#pragma once
// The guitarist's case at the bar (view 20), shut by its press-sequence lock (GuitarCaseInput20).
// Once solved it opens by itself the first time and with a tap on later visits, and holds the
// bond (item 1111).

#include "framework/LockedCloseUp.h"

class GuitarCase20 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "GuitarCase20.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static GuitarCase20* create();
    void mix() override {}
    bool canMix() override { return false; }

protected:
    GuitarCase20();
};
