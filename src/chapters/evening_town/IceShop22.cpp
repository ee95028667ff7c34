#include "chapters/evening_town/IceShop22.h"
#include "engine/base/Create.h"
IceShop22* IceShop22::create() { return engine::finishCreate(new IceShop22()); }
bool IceShop22::init() { return initCloseUp(LAYER_NAME); }
