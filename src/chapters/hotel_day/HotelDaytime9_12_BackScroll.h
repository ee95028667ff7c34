#pragma once
// The morning scenery seen through the hotel room's windows by day: two strips laid end to end
// that glide with every turn of the room and wrap around.

#include "framework/StripScroll.h"

class HotelDaytime9_12_BackScroll : public StripScroll {
public:
    static constexpr const char* LAYER_NAME = "HotelDaytime9_12_BackScroll.csb";
    // A turn moves the strips by 1028 x 0.3753 points, worked out in double precision.
    static constexpr double TURN_SHIFT = 1028.0;
    static constexpr double STRIP_SHARE = 0.3753;

    static HotelDaytime9_12_BackScroll* create();

protected:
    HotelDaytime9_12_BackScroll() : StripScroll(LAYER_NAME, static_cast<float>(TURN_SHIFT * STRIP_SHARE), true) {}
};
