#include "chapters/day_town/SuitcaseYellow14.h"

#include "chapters/day_town/SuitcaseYellowInput14.h"
#include "engine/base/Create.h"

SuitcaseYellow14::SuitcaseYellow14()
    : LockedCloseUp({LAYER_NAME, ITEM, LOCK_SOLVED, OPENED, OPEN_DELAY, [] { return SuitcaseYellowInput14::create(); }}) {}

SuitcaseYellow14* SuitcaseYellow14::create() { return engine::finishCreate(new SuitcaseYellow14()); }

bool SuitcaseYellow14::init() {
    if (!beginContainer()) return false;
    openWidget->setVisible(false);
    endCloseUp();
    return true;
}
