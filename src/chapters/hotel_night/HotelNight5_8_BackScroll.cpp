/*
 * Creates the window scenery, whose strips shift about 385.8 per turn.
 */
#include "chapters/hotel_night/HotelNight5_8_BackScroll.h"

#include "engine/base/Create.h"

HotelNight5_8_BackScroll* HotelNight5_8_BackScroll::create() {
    return engine::finishCreate(new HotelNight5_8_BackScroll());
}
