/*
 * Adds the beach scene around Santa to a locked close-up that handles the bag. init binds the
 * extra widgets, the rod handle's pick-up and the way to the sign; loadLayer then dresses the
 * scene from items used elsewhere, with the ice pick switching between the two mermaid pictures.
 */
#include "chapters/beach/SantaView17.h"

#include "chapters/beach/SantaBagInput17.h"
#include "chapters/beach/SantaSign17.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

SantaView17* SantaView17::create() { return engine::finishCreate(new SantaView17()); }

SantaView17::SantaView17()
    : LockedCloseUp({.layerName = LAYER_NAME,
                     .item = ItemIds::BEACH_AIR_PUMP_TIP,
                     .lockCondition = ConditionIds::SANTA_BAG_LOCK_SOLVED,
                     .openedCondition = ConditionIds::SANTA_BAG_OPENED,
                     .openDelay = OPEN_DELAY,
                     .createLock = [] { return SantaBagInput17::create(); }}) {}

SantaView17::~SantaView17() { LayerDress::forgetTexture(mermaid); }

bool SantaView17::init() {
    if (!beginContainer()) return false;
    if (!requireWidgets({{drink, "drink"},
                         {fishingRod, "fishingRod"},
                         {mermaid, "mermaid"},
                         {mermaidChair, "mermaid_chair"},
                         {rakugaki, "rakugaki"},
                         {str, "str"},
                         {sign, "sign"}}))
        return false;
    setItemEvent(ItemIds::BEACH_FISHING_ROD_HANDLE, fishingRod);
    setNextLayerEvent(sign, [] { return SantaSign17::create(); });
    endCloseUp();
    return true;
}

void SantaView17::loadLayer() {
    const bool ringBurst = ProgressManager::isUsed(ItemIds::ICE_PICK);
    mermaidChair->setVisible(ringBurst);
    drink->setVisible(ProgressManager::isUsed(ItemIds::SHAKER));
    // Reads the chair's visibility set just above, so the order matters: the handle shows only
    // after the ice pick is used and until it is got.
    fishingRod->setVisible(!ProgressManager::isGot(ItemIds::BEACH_FISHING_ROD_HANDLE) && mermaidChair->isVisible());
    mermaid->setVisible(!ringBurst);
    rakugaki->setVisible(!ProgressManager::isUsed(ItemIds::BEACH_CLEANER));
    str->setVisible(ProgressManager::isUsed(ItemIds::BEACH_CHALK));
    // Follows mermaid, which must be set first; with the ice pick used, the bag's touch area is
    // hidden too.
    touchWidget->setVisible(mermaid->isVisible());
    LockedCloseUp::loadLayer();
}
