/*
 * Sets up the shared blind window with its resting height, the binoculars as lens and the view
 * they open; no createChest is given.
 */
#include "chapters/hotel_day/Blind12.h"

#include "chapters/hotel_day/BlindBinoculars12.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

Blind12::Blind12()
    : BlindWindow({.layerName = LAYER_NAME,
                   .restY = REST_Y,
                   .lens = ItemIds::HOTEL_BINOCULARS,
                   .createView = [] { return BlindBinoculars12::create(); }}) {}

Blind12* Blind12::create() { return engine::finishCreate(new Blind12()); }
