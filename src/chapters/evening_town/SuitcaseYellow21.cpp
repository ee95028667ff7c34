#include "chapters/evening_town/SuitcaseYellow21.h"

#include "chapters/evening_town/SuitcaseYellowInput21.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

SuitcaseYellow21::SuitcaseYellow21()
    : LockedCloseUp({LAYER_NAME, ItemIds::EVENING_KNIFE, LOCK_SOLVED, OPENED, OPEN_DELAY,
                     [] { return SuitcaseYellowInput21::create(); }}) {}

SuitcaseYellow21* SuitcaseYellow21::create() { return engine::finishCreate(new SuitcaseYellow21()); }
