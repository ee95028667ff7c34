/*
 * Builds the day-town scenery layer, whose behaviour all comes from its TownBackScroll base.
 */
#include "chapters/day_town/KarsunDaytime13_16_BackScroll.h"

#include "engine/base/Create.h"

KarsunDaytime13_16_BackScroll* KarsunDaytime13_16_BackScroll::create() {
    return engine::finishCreate(new KarsunDaytime13_16_BackScroll());
}
