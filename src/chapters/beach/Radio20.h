#pragma once
// The radio by the empty beach chair (view 20): its bar lock opens it once, by itself, and the
// cleaner (item 1104) inside is then a pick-up; later a tap opens it again.

#include "framework/LockedCloseUp.h"

class Radio20 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "Radio20.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static Radio20* create();
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Radio20();
};
