#pragma once
// The bike (view 16).
#include "framework/CloseUpLayer.h"
class Bike16 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Bike16.csb";
    static Bike16* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Bike16() = default;
};
