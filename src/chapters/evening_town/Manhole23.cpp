#include "chapters/evening_town/Manhole23.h"
#include "engine/base/Create.h"
Manhole23* Manhole23::create() { return engine::finishCreate(new Manhole23()); }
bool Manhole23::init() { return initCloseUp(LAYER_NAME); }
