/*
 * Offers two spots, the tag and the radio, each opening its own close-up. The diver is only
 * redrawn, never bound to a tap here, and disappears once the air tank is used.
 */
#include "chapters/beach/BeachChair20.h"

#include "chapters/beach/BeachChairTag20.h"
#include "chapters/beach/Radio20.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

BeachChair20* BeachChair20::create() { return engine::finishCreate(new BeachChair20()); }

bool BeachChair20::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{safer, "safer"}, {radio, "radio"}, {tag, "tag"}})) return false;
    setNextLayerEvent(tag, [] { return BeachChairTag20::create(); });
    setNextLayerEvent(radio, [] { return Radio20::create(); });
    endCloseUp();
    return true;
}

void BeachChair20::loadLayer() { safer->setVisible(!ProgressManager::isUsed(ItemIds::AIR_TANK)); }
