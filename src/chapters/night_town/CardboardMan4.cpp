/*
 * Builds a still picture with no touch handler of its own: init loads the scene, settles the
 * cutter from the item record, and reports failure if that node is absent.
 */
#include "chapters/night_town/CardboardMan4.h"

#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

CardboardMan4* CardboardMan4::create() { return engine::finishCreate(new CardboardMan4()); }

bool CardboardMan4::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* cutter = frontWidget("cutter");
    if (!cutter) return false;
    // Set once, when the layer is built: loadLayer leaves it.
    cutter->setVisible(!ProgressManager::isGot(ItemIds::CUTTER_HANDLE));
    endCloseUp();
    return true;
}
