#pragma once
// The fishing rod lying by the hammock on the evening beach's back view.
#include "framework/CloseUpLayer.h"
class FishingRodFloor32 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "FishingRodFloor32.csb";
    static FishingRodFloor32* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    FishingRodFloor32() = default;
};
