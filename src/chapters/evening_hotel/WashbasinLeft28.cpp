#include "chapters/evening_hotel/WashbasinLeft28.h"

#include "engine/base/Create.h"

WashbasinLeft28::WashbasinLeft28() : DrawerCloseUp({LAYER_NAME, "WashbasinLeft12", OPEN_SCALE, TOOTHBRUSH}) {}

WashbasinLeft28* WashbasinLeft28::create() { return engine::finishCreate(new WashbasinLeft28()); }
