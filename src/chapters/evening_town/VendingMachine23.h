#pragma once
// The vending machine of view 23.
#include "framework/CloseUpLayer.h"
class VendingMachine23 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "VendingMachine23.csb";
    static VendingMachine23* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    VendingMachine23() = default;
};
