#pragma once
// The bed of the evening hotel's right view.
#include "framework/CloseUpLayer.h"
class Bed26 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Bed26.csb";
    static Bed26* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Bed26() = default;
};
