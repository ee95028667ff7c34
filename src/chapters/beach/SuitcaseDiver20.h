#pragma once
// The diver's suitcase at the bar (view 20), shut by its bar lock (SuitcaseDiverInput20). Once
// solved it opens by itself the first time and with a tap on later visits, and holds the air-pump
// handle (item 1106). The open picture's texture goes with the close-up.

#include "framework/LockedCloseUp.h"

class SuitcaseDiver20 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "SuitcaseDiver20.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static SuitcaseDiver20* create();
    void mix() override {}
    bool canMix() override { return false; }

protected:
    SuitcaseDiver20();
};
