#include "chapters/night_town/Magician1.h"

#include "engine/base/Create.h"

Magician1* Magician1::create() { return engine::finishCreate(new Magician1()); }

bool Magician1::init() { return initCloseUp(LAYER_NAME); }
