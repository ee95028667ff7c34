/*
 * Leads from the door to the beach chair, before and after the float bursts. loadLayer shows the
 * open picture by the same condition as BeachChair28, so both layers agree; the destructor
 * releases its texture.
 */
#include "chapters/evening_hotel/Door28.h"

#include "chapters/evening_hotel/BeachChair28.h"
#include "data/ConditionIds.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

Door28* Door28::create() { return engine::finishCreate(new Door28()); }

Door28::~Door28() { LayerDress::forgetTextures({openPicture}); }

bool Door28::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* touch = nullptr;
    if (!requireWidgets({{touch, "touch"}, {openPicture, "open"}})) return false;
    setNextLayerEvent(touch, [] { return BeachChair28::create(); });
    endCloseUp();
    return true;
}

void Door28::loadLayer() { openPicture->setVisible(ProgressManager::isComplete(ConditionIds::PARASOL_FLOAT_BURST)); }
