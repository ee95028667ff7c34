/*
 * Configures the shared drawer with the toothbrush but no lock or conditions, so no lock close-up
 * is supplied.
 */
#include "chapters/evening_hotel/WashbasinLeft28.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

WashbasinLeft28::WashbasinLeft28()
    : DrawerCloseUp({.layerName = LAYER_NAME,
                     .barName = "WashbasinLeft12",
                     .openScale = OPEN_SCALE,
                     .item = ItemIds::TOOTHBRUSH}) {}

WashbasinLeft28* WashbasinLeft28::create() { return engine::finishCreate(new WashbasinLeft28()); }
