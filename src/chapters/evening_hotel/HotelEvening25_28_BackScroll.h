#pragma once
// The evening scenery behind the evening hotel's windows: two strips laid end to end ("1" and
// "2", "back1" and "back2") that glide with every turn of the room and wrap around. The play
// scene shows it only while the hotel is the third layer; nothing in it depends on progress.

#include "framework/StripScroll.h"

class HotelEvening25_28_BackScroll : public StripScroll {
public:
    static constexpr const char* LAYER_NAME = "HotelEvening25_28_BackScroll.csb";
    // A turn moves the strips by 1028 x 0.3753 points, worked out in double precision.
    static constexpr double TURN_SHIFT = 1028.0;
    static constexpr double STRIP_SHARE = 0.3753;

    static HotelEvening25_28_BackScroll* create();

protected:
    HotelEvening25_28_BackScroll()
        : StripScroll(LAYER_NAME, static_cast<float>(TURN_SHIFT * STRIP_SHARE), false, {"back1", "back2"}, false) {}
};
