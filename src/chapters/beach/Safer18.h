// Safer18.h
#pragma once
// The surfboard woman of the beach's right view (view 18).
#include "framework/CloseUpLayer.h"
class Safer18 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Safer18.csb";
    static Safer18* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Safer18() = default;
};
