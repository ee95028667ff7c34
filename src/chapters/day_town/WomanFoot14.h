#pragma once
// The posing woman's foot (view 14).
#include "framework/CloseUpLayer.h"
class WomanFoot14 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "WomanFoot14.csb";
    static WomanFoot14* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    WomanFoot14() = default;
};
