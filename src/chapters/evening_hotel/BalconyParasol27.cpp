/*
 * Shows a single picture; the inherited initCloseUp does the whole setup.
 */
#include "chapters/evening_hotel/BalconyParasol27.h"

#include "engine/base/Create.h"

BalconyParasol27* BalconyParasol27::create() { return engine::finishCreate(new BalconyParasol27()); }

bool BalconyParasol27::init() { return initCloseUp(LAYER_NAME); }
