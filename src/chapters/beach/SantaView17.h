// SantaView17.h
#pragma once
// Santa and his bag on the beach front (view 17).
#include "framework/CloseUpLayer.h"
class SantaView17 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "SantaView17.csb";
    static SantaView17* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    SantaView17() = default;
};
