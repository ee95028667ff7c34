#pragma once
// The suitcase at the venue (view 17): its bar lock opens it once, by itself, and the heel's
// second half (item 1089) inside is then a pick-up; later a tap opens it again.

#include "framework/LockedCloseUp.h"

class SuitcaseVenue17 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "SuitcaseVenue17.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static SuitcaseVenue17* create();
    void mix() override {}
    bool canMix() override { return false; }

protected:
    SuitcaseVenue17();
};
