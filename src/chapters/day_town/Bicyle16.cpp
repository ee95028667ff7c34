/*
 * Works as a junction: three parts of the bicycle each push their own close-up, while two more
 * pictures only reflect progress, read again at each load.
 */
#include "chapters/day_town/Bicyle16.h"

#include "chapters/day_town/BicyleCage16.h"
#include "chapters/day_town/BicyleSaddle16.h"
#include "chapters/day_town/BicyleTire16.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

Bicyle16* Bicyle16::create() { return engine::finishCreate(new Bicyle16()); }

bool Bicyle16::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    // The member cage is bound to the widget named "case", so the lookup name must stay as it is.
    if (!requireWidgets({{saddle, "saddle"}, {cage, "case"}, {tire, "tire"}, {bus, "bus"}, {cleaner, "cleaner"}}))
        return false;
    setNextLayerEvent(cage, [] { return BicyleCage16::create(); });
    setNextLayerEvent(tire, [] { return BicyleTire16::create(); });
    setNextLayerEvent(saddle, [] { return BicyleSaddle16::create(); });
    endCloseUp();
    return true;
}

void Bicyle16::loadLayer() {
    bus->setVisible(!ProgressManager::isComplete(ConditionIds::DAY_BUS_LEFT));
    // Tests got, not used, so the cleaner stays gone after it is picked up, whether or not it has
    // been used.
    cleaner->setVisible(!ProgressManager::isGot(ItemIds::BOARD_CLEANER));
}
