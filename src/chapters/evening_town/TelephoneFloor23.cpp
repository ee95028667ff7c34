#include "chapters/evening_town/TelephoneFloor23.h"
#include "engine/base/Create.h"
TelephoneFloor23* TelephoneFloor23::create() { return engine::finishCreate(new TelephoneFloor23()); }
bool TelephoneFloor23::init() { return initCloseUp(LAYER_NAME); }
