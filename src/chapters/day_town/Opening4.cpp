/*
 * Only creates the opening; its panels and seen condition are passed to ChapterOpening by the
 * constructor.
 */
#include "chapters/day_town/Opening4.h"

#include "engine/base/Create.h"

Opening4* Opening4::create() { return engine::finishCreate(new Opening4()); }
