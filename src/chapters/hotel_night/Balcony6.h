#pragma once
// The balcony beyond the open door: the parasol can be looked at closely.

#include "framework/CloseUpLayer.h"

class Balcony6 : public CloseUpLayer {
public:
    static constexpr const char* LAYER_NAME = "Balcony6.csb";
    static constexpr float TABLET_Y = 742.5f;

    static Balcony6* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    Balcony6() = default;
};
