/*
 * Offers the effector for pickup and opens the button lock from the touch area. The close-up draws
 * nothing from progress and takes no items, so its remaining overrides are empty.
 */
#include "chapters/night_town/Tuktuk1.h"

#include "chapters/night_town/TuktukInput1.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

Tuktuk1* Tuktuk1::create() { return engine::finishCreate(new Tuktuk1()); }

Tuktuk1::~Tuktuk1() { LayerDress::forgetTexture(front()); }

bool Tuktuk1::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{effector, "effector"}, {touchWidget, "touch"}})) return false;
    Tuktuk1* self = this;
    setWidgetEvent(touchWidget, [self] { self->showNextLayer(TuktukInput1::create()); });
    // The lock opened above won't run its ending until this item has been taken.
    setItemEvent(ItemIds::EFFECTOR, effector);
    endCloseUp("Tuktuk1");
    return true;
}

void Tuktuk1::update(float) {}

void Tuktuk1::loadLayer() {}

void Tuktuk1::mix() {}

bool Tuktuk1::canMix() { return false; }
