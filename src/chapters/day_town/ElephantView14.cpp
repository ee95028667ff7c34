/*
 * Routes taps on the elephant to the close-up of its foot or of the suitcase, and draws the ground
 * and the foot from a single fact, whether the tomato is used.
 */
#include "chapters/day_town/ElephantView14.h"

#include "chapters/day_town/ElephantFoot14.h"
#include "chapters/day_town/SuitcaseYellowMan14.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

ElephantView14* ElephantView14::create() { return engine::finishCreate(new ElephantView14()); }

bool ElephantView14::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{ketchup, "ketchup"}, {foot, "foot"}, {suitcase, "suitcase"}, {up, "up"}})) return false;
    ElephantView14* self = this;
    setWidgetEvent(suitcase, [self] { self->showNextLayer(SuitcaseYellowMan14::create()); });
    setWidgetEvent(foot, [self] { self->showNextLayer(ElephantFoot14::create()); });
    endCloseUp();
    return true;
}

void ElephantView14::loadLayer() {
    const bool squashed = ProgressManager::isUsed(ItemIds::TOMATO);
    ketchup->setVisible(squashed);
    // Exact opposite of the puddle: an unused tomato gives the raised foot alone, a used one the
    // ketchup alone.
    up->setVisible(!squashed);
}
