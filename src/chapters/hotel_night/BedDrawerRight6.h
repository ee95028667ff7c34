#pragma once
// The bed's right drawer, open: the empty cup (item 1037) until it is picked up.

#include "framework/CloseUpLayer.h"

class BedDrawerRight6 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "BedDrawerRight6.csb";

    static BedDrawerRight6* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    BedDrawerRight6() = default;

private:
    engine::ui::Widget* obj = nullptr;
};
