#pragma once
// The bed wall of view 10, the hub of the bed, its chests and blinds.
#include "framework/CloseUpLayer.h"
class BedView10 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BedView10.csb";
    static BedView10* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }
protected:
    BedView10() = default;
};
