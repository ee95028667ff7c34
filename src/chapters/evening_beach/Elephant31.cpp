#include "chapters/evening_beach/Elephant31.h"
#include "engine/base/Create.h"
Elephant31* Elephant31::create() { return engine::finishCreate(new Elephant31()); }
bool Elephant31::init() { return initCloseUp(LAYER_NAME); }
