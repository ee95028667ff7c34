/*
 * Shows a still picture; initCloseUp does all the setup.
 */
#include "chapters/night_town/Window3.h"

#include "engine/base/Create.h"

Window3* Window3::create() { return engine::finishCreate(new Window3()); }

bool Window3::init() { return initCloseUp(LAYER_NAME); }
