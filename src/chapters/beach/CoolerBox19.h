// CoolerBox19.h
#pragma once
// The cooler box of the beach's left view (view 19).
#include "framework/CloseUpLayer.h"
class CoolerBox19 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "CoolerBox19.csb";
    static CoolerBox19* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    CoolerBox19() = default;
};
