#include "chapters/beach/SuitcaseVenue17.h"

#include "chapters/beach/SuitcaseVenueInput17.h"
#include "engine/base/Create.h"

SuitcaseVenue17::SuitcaseVenue17() : LockedCloseUp({LAYER_NAME, ITEM, LOCK_SOLVED, OPENED, OPEN_DELAY, [] { return SuitcaseVenueInput17::create(); }}) {}

SuitcaseVenue17* SuitcaseVenue17::create() { return engine::finishCreate(new SuitcaseVenue17()); }
