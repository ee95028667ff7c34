#pragma once
// Out on the balcony of view 10; the railing leads to the view down (BalconyLookdown10).

#include "framework/CloseUpLayer.h"

class Balcony10 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Balcony10.csb";
    static constexpr float TABLET_Y = 742.5f;

    static Balcony10* create();
    void update(float) override {}
    bool init() override;
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Balcony10() = default;
};
