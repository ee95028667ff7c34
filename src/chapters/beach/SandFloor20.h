// SandFloor20.h
#pragma once
// The sand floor of the beach's back view (view 20).
#include "framework/CloseUpLayer.h"
class SandFloor20 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "SandFloor20.csb";
    static SandFloor20* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    SandFloor20() = default;
};
