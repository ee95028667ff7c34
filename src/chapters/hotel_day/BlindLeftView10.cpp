#include "chapters/hotel_day/BlindLeftView10.h"

#include "chapters/hotel_day/BedDrawerLeft10.h"
#include "chapters/hotel_day/BlindLeft10.h"
#include "engine/base/Create.h"

BlindLeftView10::BlindLeftView10()
    : BlindWindow({LAYER_NAME, REST_Y, BINOCULARS, [] { return BlindLeft10::create(); },
                   [] { return BedDrawerLeft10::create(); }}) {}

BlindLeftView10* BlindLeftView10::create() { return engine::finishCreate(new BlindLeftView10()); }
