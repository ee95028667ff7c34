/*
 * Shows a still picture; initCloseUp does all the setup.
 */
#include "chapters/night_town/Watch3.h"

#include "engine/base/Create.h"

Watch3* Watch3::create() { return engine::finishCreate(new Watch3()); }

bool Watch3::init() { return initCloseUp(LAYER_NAME); }
