/*
 * Creates the closed-parasol table; ParasolTable17 does the rest from its Form.
 */
#include "chapters/beach/ParasolClose17.h"

#include "engine/base/Create.h"

ParasolClose17* ParasolClose17::create() { return engine::finishCreate(new ParasolClose17()); }
