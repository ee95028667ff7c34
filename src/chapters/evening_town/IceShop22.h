#pragma once
// The ice-cream shop of view 22, the way into the evening hotel.
#include "framework/CloseUpLayer.h"
class IceShop22 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "IceShop22.csb";
    static IceShop22* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    IceShop22() = default;
};
