// Hammock17.h
#pragma once
// The hammock of the beach front (view 17).
#include "framework/CloseUpLayer.h"
class Hammock17 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Hammock17.csb";
    static Hammock17* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Hammock17() = default;
};
