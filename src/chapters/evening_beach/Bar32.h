#pragma once
// The bar on the evening beach's back view.
#include "framework/CloseUpLayer.h"
class Bar32 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Bar32.csb";
    static Bar32* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Bar32() = default;
};
