#pragma once
// The fence of view 24, the way to the evening beach.
#include "framework/CloseUpLayer.h"
class FenceView24 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "FenceView24.csb";
    static FenceView24* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    FenceView24() = default;
};
