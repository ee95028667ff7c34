#pragma once
// The left bedside chest of the bed wall (view 10) under the left window: it leads to the chest
// and to the window.

#include "framework/CloseUpLayer.h"

class BedDrawerViewLeft10 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BedDrawerViewLeft10.csb";

    static BedDrawerViewLeft10* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    BedDrawerViewLeft10() = default;
};
