#include "chapters/night_town/ContainerShip4.h"

#include "engine/base/Create.h"

ContainerShip4* ContainerShip4::create() { return engine::finishCreate(new ContainerShip4()); }

bool ContainerShip4::init() {
    if (!beginSight(LAYER_NAME)) return false;
    // Nothing reads the field after it is built.
    field = nullptr;
    endCloseUp();
    return true;
}
