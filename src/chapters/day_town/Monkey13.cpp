/*
 * A plain picture close-up, set up entirely by initCloseUp from its scene file.
 */
#include "chapters/day_town/Monkey13.h"
#include "engine/base/Create.h"
Monkey13* Monkey13::create() { return engine::finishCreate(new Monkey13()); }
bool Monkey13::init() { return initCloseUp(LAYER_NAME); }
