/*
 * Builds the opening, whose pictures and end condition are settings passed to ChapterOpening.
 */
#include "chapters/hotel_day/Opening3.h"

#include "engine/base/Create.h"

Opening3* Opening3::create() { return engine::finishCreate(new Opening3()); }
