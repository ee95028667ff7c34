/*
 * Creates the opening; its panels and condition are constructor settings.
 */
#include "chapters/hotel_night/Opening2.h"

#include "engine/base/Create.h"

Opening2* Opening2::create() { return engine::finishCreate(new Opening2()); }
