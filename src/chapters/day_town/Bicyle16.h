#pragma once
// The bicycle (view 16).
#include "framework/CloseUpLayer.h"
class Bicyle16 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Bicyle16.csb";
    static Bicyle16* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    Bicyle16() = default;
};
