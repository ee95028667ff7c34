// Bar20.h
#pragma once
// The bar counter of the beach's back view (view 20).
#include "framework/CloseUpLayer.h"
class Bar20 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Bar20.csb";
    static Bar20* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Bar20() = default;
};
