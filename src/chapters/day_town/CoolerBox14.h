#pragma once
// The cooler box (view 14).
#include "framework/CloseUpLayer.h"
class CoolerBox14 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "CoolerBox14.csb";
    static CoolerBox14* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    CoolerBox14() = default;
};
