#pragma once
// The number the lamp's blue light reveals, seen close: the time the drawer clock opens at.

#include "framework/CloseUpLayer.h"

class LampNumber6 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "LampNumber6.csb";

    static LampNumber6* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    LampNumber6() = default;
};
