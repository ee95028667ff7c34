/*
 * Takes the key handling from KeyholeCloseUp and adds the woman, whose widget must be found
 * because loadLayer uses it without a check.
 */
#include "chapters/day_town/TelephoneBoxKey15.h"

#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

TelephoneBoxKey15* TelephoneBoxKey15::create() { return engine::finishCreate(new TelephoneBoxKey15()); }

bool TelephoneBoxKey15::init() {
    if (!beginKeyhole()) return false;
    if (!requireWidgets({{woman, "woman"}})) return false;
    endCloseUp();
    return true;
}

void TelephoneBoxKey15::loadLayer() { woman->setVisible(ProgressManager::isComplete(ConditionIds::DAY_BUS_LEFT)); }
