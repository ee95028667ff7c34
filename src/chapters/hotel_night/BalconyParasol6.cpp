/*
 * Needs no widgets or bindings, so the base class's one-call set-up suffices.
 */
#include "chapters/hotel_night/BalconyParasol6.h"

#include "engine/base/Create.h"

BalconyParasol6* BalconyParasol6::create() { return engine::finishCreate(new BalconyParasol6()); }

bool BalconyParasol6::init() { return initCloseUp(LAYER_NAME); }
