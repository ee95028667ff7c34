#pragma once
// The view out of the right window of the bed wall (view 10), seen through the binoculars:
// the beach below the hotel, panned with the finger at a fixed zoom; the item bar's slots are hidden while it is
// shown.

#include "chapters/night_town/SightView.h"

class BlindRight10 : public SightView {
public:
    static constexpr const char* LAYER_NAME = "BlindRight10.csb";
    static constexpr float START_X = -320.0f;
    static constexpr float START_Y = 542.5f;

    static BlindRight10* create();
    bool init() override;
    void update(float) override {}
    void loadLayer() override {}
    void mix() override {}
    bool canMix() override { return false; }

protected:
    BlindRight10() = default;
};
