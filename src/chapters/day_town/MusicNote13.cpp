/*
 * A plain picture close-up with no handlers of its own.
 */
#include "chapters/day_town/MusicNote13.h"
#include "engine/base/Create.h"
MusicNote13* MusicNote13::create() { return engine::finishCreate(new MusicNote13()); }
bool MusicNote13::init() { return initCloseUp(LAYER_NAME); }
