/*
 * Builds the window scenery, whose constructor hands StripScroll about 385.8 points per turn.
 */
#include "chapters/hotel_day/HotelDaytime9_12_BackScroll.h"

#include "engine/base/Create.h"

HotelDaytime9_12_BackScroll* HotelDaytime9_12_BackScroll::create() {
    return engine::finishCreate(new HotelDaytime9_12_BackScroll());
}
