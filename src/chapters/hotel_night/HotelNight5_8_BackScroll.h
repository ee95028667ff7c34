#pragma once
// The night scenery seen through the hotel room's windows: two pairs of strips laid end to end,
// which all move together on every turn of the room, whatever wall it faces, and wrap around.

#include "framework/StripScroll.h"

class HotelNight5_8_BackScroll : public StripScroll {
public:
    static constexpr const char* LAYER_NAME = "HotelNight5_8_BackScroll.csb";
    // A turn moves the strips by this share of the hotel's turn shift: 1028 x 0.3753.
    static constexpr float TURN_SHIFT = 1028.0f;
    static constexpr float STRIP_SHARE = 0.3753f;

    static HotelNight5_8_BackScroll* create();

protected:
    HotelNight5_8_BackScroll() : StripScroll(LAYER_NAME, TURN_SHIFT * STRIP_SHARE, false) {}
};
