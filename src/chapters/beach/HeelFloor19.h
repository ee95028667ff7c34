// HeelFloor19.h
#pragma once
// The buried heel of the beach's left view (view 19).
#include "framework/CloseUpLayer.h"
class HeelFloor19 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "HeelFloor19.csb";
    static HeelFloor19* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    HeelFloor19() = default;
};
