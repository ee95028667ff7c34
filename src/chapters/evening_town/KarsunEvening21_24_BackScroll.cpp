/*
 * Finds the backdrop's man once in init(), which fails without him, so load() can set his
 * visibility from the bus condition through a pointer known to be set.
 */
#include "chapters/evening_town/KarsunEvening21_24_BackScroll.h"

#include "data/ConditionIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

KarsunEvening21_24_BackScroll* KarsunEvening21_24_BackScroll::create() {
    return engine::finishCreate(new KarsunEvening21_24_BackScroll());
}

bool KarsunEvening21_24_BackScroll::init() {
    if (!TownBackScroll::init()) return false;
    man = part("3/man");
    return man != nullptr;
}

void KarsunEvening21_24_BackScroll::load() {
    man->setVisible(ProgressManager::isComplete(ConditionIds::EVENING_BUS_LEFT));
}
