#include "chapters/night_town/VeldriaFlag4.h"

#include "engine/base/Create.h"

VeldriaFlag4* VeldriaFlag4::create() { return engine::finishCreate(new VeldriaFlag4()); }

bool VeldriaFlag4::init() { return initCloseUp(LAYER_NAME); }
