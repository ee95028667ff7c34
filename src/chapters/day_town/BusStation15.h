#pragma once
// The bus stop and the bus's departure (view 15).
#include "framework/CloseUpLayer.h"
class BusStation15 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BusStation15.csb";
    static BusStation15* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    BusStation15() = default;
};
