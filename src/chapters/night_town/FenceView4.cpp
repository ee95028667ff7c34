/*
 * Leads to the fence's centre and foot, each tap creating a new close-up. loadLayer() sets the
 * boat and the particle from saved progress.
 */
#include "chapters/night_town/FenceView4.h"

#include "chapters/night_town/FenceBottom4.h"
#include "chapters/night_town/FenceCenter4.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

FenceView4* FenceView4::create() { return engine::finishCreate(new FenceView4()); }

bool FenceView4::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    boat = frontWidget("boat");
    particle = findNode<engine::Node>(front(), "particle", layerFile);
    engine::ui::Widget* center = frontWidget("center");
    engine::ui::Widget* bottom = frontWidget("bottom");
    // All four nodes are required: init() fails here rather than let loadLayer() or an event setup
    // work on a null pointer.
    if (!boat || !particle || !center || !bottom) return false;
    setWidgetEvent(center, [this] { showNextLayer(FenceCenter4::create()); });
    setWidgetEvent(bottom, [this] { showNextLayer(FenceBottom4::create()); });
    endCloseUp();
    return true;
}

void FenceView4::loadLayer() {
    particle->setVisible(!ProgressManager::isGot(ItemIds::DISH_BROKEN));
    boat->setVisible(ProgressManager::isComplete(ConditionIds::TARGET_HIT));
}
