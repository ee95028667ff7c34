/*
 * Shows one picture; init only passes the layer name on.
 */
#include "chapters/evening_town/Effector24.h"

#include "engine/base/Create.h"

Effector24* Effector24::create() { return engine::finishCreate(new Effector24()); }

bool Effector24::init() { return initCloseUp(LAYER_NAME); }
