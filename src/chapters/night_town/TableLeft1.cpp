/*
 * Leads from the broken dish to the hexagon puzzle and then to the chicken. The puzzle's result
 * arrives only through HEXAGON_SOLVED, which loadLayer reads to choose the picture.
 */
#include "chapters/night_town/TableLeft1.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "minigames/HaxagonPuzzle.h"

TableLeft1* TableLeft1::create() { return engine::finishCreate(new TableLeft1()); }

bool TableLeft1::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{broken, "broken"}, {touchWidget, "touch"}, {chicken, "chicken"}})) return false;
    setItemEvent(ItemIds::CHICKEN, chicken);
    TableLeft1* self = this;
    setWidgetEvent(touchWidget, [self] { self->showNextLayer(HaxagonPuzzle::create()); });
    endCloseUp("TableLeft1");
    return true;
}

void TableLeft1::loadLayer() {
    const bool solved = ProgressManager::isComplete(ConditionIds::HEXAGON_SOLVED);
    // Three states follow: unsolved shows the dish and its spot, solved shows the chicken, and
    // solved with the chicken taken shows none of the three.
    broken->setVisible(!solved);
    touchWidget->setVisible(!solved);
    chicken->setVisible(solved && !ProgressManager::isGot(ItemIds::CHICKEN));
}
