#pragma once
// The view out of the washbasin's window through the binoculars (view 12): the scene file's
// "map" at twice its size in a black field that the player pans in a fixed-zoom window. The item
// bar's slots are hidden while it is open; the back button leaves it.

#include "chapters/night_town/SightView.h"

class BlindBinoculars12 : public SightView {
public:
    static constexpr const char* LAYER_NAME = "BlindBinoculars12.csb";
    static constexpr float FIELD_X = 320.0f;
    static constexpr float FIELD_Y = 992.5f;

    static BlindBinoculars12* create();
    void update(float) override {}
    bool init() override;

protected:
    BlindBinoculars12() = default;
};
