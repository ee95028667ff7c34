/*
 * Loads its scene through initCloseUp alone, with no widgets or taps bound.
 */
#include "chapters/beach/BeachChairTag20.h"

#include "engine/base/Create.h"

BeachChairTag20* BeachChairTag20::create() { return engine::finishCreate(new BeachChairTag20()); }

bool BeachChairTag20::init() { return initCloseUp(LAYER_NAME); }
