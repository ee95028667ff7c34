/*
 * Shows the parasol's two sides without binding a tap, and fits the front to a tablet in init.
 */
#include "chapters/hotel_day/Parasol12.h"

#include "app/NativeLauncher.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

Parasol12* Parasol12::create() { return engine::finishCreate(new Parasol12()); }

Parasol12::~Parasol12() { LayerDress::forgetTextures({left, right}); }

bool Parasol12::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    left = frontWidget("object_left_side");
    right = frontWidget("object_right_side");
    if (!left || !right) return false;
    if (NativeLauncher::isTablet()) {
        front()->setScale(TABLET_SCALE);
        // Relative to the height already set: a y of 400 becomes 380. Running it twice would lower
        // the front twice.
        front()->setPositionY(front()->getPositionY() - TABLET_DROP);
    }
    endCloseUp();
    return true;
}
