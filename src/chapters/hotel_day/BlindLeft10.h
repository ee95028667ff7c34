#pragma once
// The view out of the left window of the bed wall (view 10), seen through the binoculars:
// the sea with three sailing boats, panned with the finger at a fixed zoom; the item bar's slots are hidden while it is
// shown.

#include "chapters/night_town/SightView.h"

class BlindLeft10 : public SightView {
public:
    static constexpr const char* LAYER_NAME = "BlindLeft10.csb";
    static constexpr float START_X = 220.0f;
    static constexpr float START_Y = 792.5f;

    static BlindLeft10* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    BlindLeft10() = default;
};
