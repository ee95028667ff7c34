#pragma once
// The bathtub of view 12.
#include "framework/CloseUpLayer.h"
class BathTab12 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BathTab12.csb";
    static BathTab12* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    BathTab12() = default;
};
