#pragma once
// The drone in the sky of the evening beach's left view, and its landing.
#include "framework/CloseUpLayer.h"
class Drone31 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Drone31.csb";
    static Drone31* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Drone31() = default;
};
