#pragma once
// The man's yellow suitcase beside the elephant (view 14): its bar lock opens it once, by itself,
// and the blower (item 1062) inside is then a pick-up; later a tap opens it again.

#include "framework/LockedCloseUp.h"

class SuitcaseYellowMan14 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "SuitcaseYellowMan14.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static SuitcaseYellowMan14* create();
    bool init() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    SuitcaseYellowMan14();
};
