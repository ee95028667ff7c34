/*
 * Shows its layout through the shared set-up and adds no events.
 */
#include "chapters/evening_hotel/WashbasinStar28.h"

#include "engine/base/Create.h"

WashbasinStar28* WashbasinStar28::create() { return engine::finishCreate(new WashbasinStar28()); }

bool WashbasinStar28::init() { return initCloseUp(LAYER_NAME); }
