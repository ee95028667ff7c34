#pragma once
// The cut hammock lying on the sand of the evening beach's back view.
#include "framework/CloseUpLayer.h"
class HammokFloor32 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "HammokFloor32.csb";
    static HammokFloor32* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    HammokFloor32() = default;
};
