#pragma once
// The view through the binoculars from the bar's counter (view 20): the banana boat out at sea,
// the scene file's "map" at twice its size in a black field that the player pans in a fixed-zoom
// window. The item bar's slots are hidden while it is open; the back button leaves it.

#include "chapters/night_town/SightView.h"

class BananaBoat20 : public SightView {
public:
    static constexpr const char* LAYER_NAME = "BananaBoat20.csb";
    static constexpr float FIELD_X = -320.0f;
    static constexpr float FIELD_Y = 692.5f;

    static BananaBoat20* create();
    void update(float) override {}
    bool init() override;

protected:
    BananaBoat20() = default;
};
