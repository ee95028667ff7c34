#pragma once
// The pug beside a suitcase on the bench at the bus stop (view 15): a tap makes the pug bark, the
// suitcase opens its close-up.

#include "framework/CloseUpLayer.h"

class PugView15 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "PugView15.csb";

    static PugView15* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    PugView15() = default;
};
