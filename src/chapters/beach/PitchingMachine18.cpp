// PitchingMachine18.cpp
#include "chapters/beach/PitchingMachine18.h"
#include "engine/base/Create.h"
PitchingMachine18* PitchingMachine18::create() { return engine::finishCreate(new PitchingMachine18()); }
bool PitchingMachine18::init() { return initCloseUp(LAYER_NAME); }
