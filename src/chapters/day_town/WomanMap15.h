#pragma once
// The map of the woman who waited at the bus stop (view 15), shown after the bus has left.
// Only its picture; the player leaves it with the back button.

#include "framework/CloseUpLayer.h"

class WomanMap15 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "WomanMap15.csb";

    static WomanMap15* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    WomanMap15() = default;
};
