#include "chapters/hotel_night/SuitcaseMan7.h"

#include "chapters/hotel_night/SuitcaseManInput7.h"
#include "engine/base/Create.h"

SuitcaseMan7::SuitcaseMan7()
    : LockedCloseUp({LAYER_NAME, ItemIds::HOTEL_CORKSCREW, LOCK_SOLVED, OPENED, OPEN_DELAY,
                     [] { return SuitcaseManInput7::create(); }}) {}

SuitcaseMan7* SuitcaseMan7::create() { return engine::finishCreate(new SuitcaseMan7()); }
