/*
 * Shows a single picture layer through the shared close-up set-up.
 */
#include "chapters/evening_beach/Plate29.h"

#include "engine/base/Create.h"

Plate29* Plate29::create() { return engine::finishCreate(new Plate29()); }

bool Plate29::init() { return initCloseUp(LAYER_NAME); }
