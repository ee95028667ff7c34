/*
 * Creates the open-parasol table; ParasolTable17 does the rest from its Form.
 */
#include "chapters/beach/Parasol17.h"

#include "engine/base/Create.h"

Parasol17* Parasol17::create() { return engine::finishCreate(new Parasol17()); }
