#pragma once
// The bed's left drawer, open: the clock inside; every tap on it opens the drawer clock.

#include "framework/CloseUpLayer.h"

class BedDrawerViewLeft6 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BedDrawerViewLeft6.csb";

    static BedDrawerViewLeft6* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    BedDrawerViewLeft6() = default;

private:
    engine::ui::Widget* touchSpot = nullptr;
};
