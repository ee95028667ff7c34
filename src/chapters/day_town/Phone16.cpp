/*
 * A plain picture close-up, set up by initCloseUp alone.
 */
#include "chapters/day_town/Phone16.h"
#include "engine/base/Create.h"
Phone16* Phone16::create() { return engine::finishCreate(new Phone16()); }
bool Phone16::init() { return initCloseUp(LAYER_NAME); }
