/*
 * Makes the touch area open the view down and places the front node at a fixed height on tablets.
 * The widget is needed only during init, so no member keeps it.
 */
#include "chapters/hotel_day/Balcony10.h"

#include "app/NativeLauncher.h"
#include "chapters/hotel_day/BalconyLookdown10.h"
#include "engine/base/Create.h"

Balcony10* Balcony10::create() { return engine::finishCreate(new Balcony10()); }

bool Balcony10::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* touchSpot = frontWidget("touch");
    if (!touchSpot) return false;
    setNextLayerEvent(touchSpot, [] { return BalconyLookdown10::create(); });
    if (NativeLauncher::isTablet()) front()->setPositionY(TABLET_Y);
    endCloseUp();
    return true;
}
