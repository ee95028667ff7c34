#pragma once
// The box on the fence of view 16, shut by its bar lock (FenceBoxInput16). Once solved it opens
// by itself the first time and with a tap on later visits, and holds the key (item 1076).

#include "framework/LockedCloseUp.h"

class FenceBox16 : public LockedCloseUp {
public:
    static constexpr const char* LAYER_NAME = "FenceBox16.csb";
    static constexpr float OPEN_DELAY = 1.0f;

    static FenceBox16* create();
    ~FenceBox16() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    FenceBox16();
};
