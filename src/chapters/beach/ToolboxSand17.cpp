// ToolboxSand17.cpp
#include "chapters/beach/ToolboxSand17.h"
#include "engine/base/Create.h"
ToolboxSand17* ToolboxSand17::create() { return engine::finishCreate(new ToolboxSand17()); }
bool ToolboxSand17::init() { return initCloseUp(LAYER_NAME); }
