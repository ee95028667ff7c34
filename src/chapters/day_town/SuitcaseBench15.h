#pragma once
// The suitcase on the bench beside the pug (view 15), shut by a four-digit lock; inside lies
// item 1071.

#include "framework/LockedCloseUp.h"

class SuitcaseBench15 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "SuitcaseBench15.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static SuitcaseBench15* create();
    void mix() override {}
    bool canMix() override { return false; }

protected:
    SuitcaseBench15();
};
