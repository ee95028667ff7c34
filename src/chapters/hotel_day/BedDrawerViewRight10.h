#pragma once
// The right bedside chest of the bed wall (view 10) with the toaster on it, under the right
// window: it leads to the chest, the toaster and the window, and shows the bread once it is in
// the toaster.

#include "framework/CloseUpLayer.h"

class BedDrawerViewRight10 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BedDrawerViewRight10.csb";

    static BedDrawerViewRight10* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

protected:
    BedDrawerViewRight10() = default;

private:
    engine::ui::Widget* bread = nullptr;
};
