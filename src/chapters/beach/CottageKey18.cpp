/*
 * Holds just the factory; the header's constructor passes the settings to KeyholeCloseUp.
 */
#include "chapters/beach/CottageKey18.h"

#include "engine/base/Create.h"

CottageKey18* CottageKey18::create() { return engine::finishCreate(new CottageKey18()); }
