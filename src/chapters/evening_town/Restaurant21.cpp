#include "chapters/evening_town/Restaurant21.h"
#include "engine/base/Create.h"
Restaurant21* Restaurant21::create() { return engine::finishCreate(new Restaurant21()); }
bool Restaurant21::init() { return initCloseUp(LAYER_NAME); }
