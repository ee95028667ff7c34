// Parasol20.h
#pragma once
// The parasol of the beach's back view (view 20).
#include "framework/CloseUpLayer.h"
class Parasol20 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Parasol20.csb";
    static Parasol20* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Parasol20() = default;
};
