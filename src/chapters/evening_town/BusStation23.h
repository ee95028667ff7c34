#pragma once
// The bus stop of view 23.
#include "framework/CloseUpLayer.h"
class BusStation23 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BusStation23.csb";
    static BusStation23* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    BusStation23() = default;
};
