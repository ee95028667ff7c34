#pragma once
// The manhole of view 23, over the toolbox.
#include "framework/CloseUpLayer.h"
class Manhole23 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Manhole23.csb";
    static Manhole23* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Manhole23() = default;
};
