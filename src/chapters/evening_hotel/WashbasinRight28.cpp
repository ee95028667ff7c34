/*
 * Configures the shared drawer with layer, bar name and opening scale only, without item or lock.
 */
#include "chapters/evening_hotel/WashbasinRight28.h"

#include "engine/base/Create.h"

WashbasinRight28::WashbasinRight28()
    : DrawerCloseUp({.layerName = LAYER_NAME, .barName = "WashbasinRight12", .openScale = OPEN_SCALE}) {}

WashbasinRight28* WashbasinRight28::create() { return engine::finishCreate(new WashbasinRight28()); }
