/*
 * Creates the opening; ChapterOpening plays it from the constructor's settings.
 */
#include "chapters/beach/Opening5.h"

#include "engine/base/Create.h"

Opening5* Opening5::create() { return engine::finishCreate(new Opening5()); }
