/*
 * Sets up the shared blind window for the left side: the binoculars open BlindLeft10 and the chest
 * below opens BedDrawerLeft10, each built by a factory when it is called.
 */
#include "chapters/hotel_day/BlindLeftView10.h"

#include "chapters/hotel_day/BedDrawerLeft10.h"
#include "chapters/hotel_day/BlindLeft10.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

BlindLeftView10::BlindLeftView10()
    : BlindWindow({.layerName = LAYER_NAME,
                   .restY = REST_Y,
                   .lens = ItemIds::HOTEL_BINOCULARS,
                   .createView = [] { return BlindLeft10::create(); },
                   .createChest = [] { return BedDrawerLeft10::create(); }}) {}

BlindLeftView10* BlindLeftView10::create() { return engine::finishCreate(new BlindLeftView10()); }
