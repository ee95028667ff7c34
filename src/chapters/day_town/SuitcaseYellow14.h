#pragma once
// The yellow suitcase under the map of view 14: its bar lock opens it once, by itself, and the
// cutter blade (item 1074) inside is then a pick-up; later a tap opens it again.

#include "framework/LockedCloseUp.h"

class SuitcaseYellow14 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "SuitcaseYellow14.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static SuitcaseYellow14* create();
    bool init() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    SuitcaseYellow14();
};
