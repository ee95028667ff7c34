#include "chapters/evening_town/Guitarist24.h"
#include "engine/base/Create.h"
Guitarist24* Guitarist24::create() { return engine::finishCreate(new Guitarist24()); }
bool Guitarist24::init() { return initCloseUp(LAYER_NAME); }
