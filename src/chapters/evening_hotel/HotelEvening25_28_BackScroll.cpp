/*
 * Creates the evening window scenery; its scrolling comes entirely from StripScroll.
 */
#include "chapters/evening_hotel/HotelEvening25_28_BackScroll.h"

#include "engine/base/Create.h"

HotelEvening25_28_BackScroll* HotelEvening25_28_BackScroll::create() {
    return engine::finishCreate(new HotelEvening25_28_BackScroll());
}
