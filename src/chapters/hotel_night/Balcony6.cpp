/*
 * Binds one spot that opens the parasol's close-up, and moves the front view to a fixed height on
 * tablets; on other devices it stays where the scene file puts it.
 */
#include "chapters/hotel_night/Balcony6.h"

#include "app/NativeLauncher.h"
#include "chapters/hotel_night/BalconyParasol6.h"
#include "engine/base/Create.h"

Balcony6* Balcony6::create() { return engine::finishCreate(new Balcony6()); }

bool Balcony6::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* touchSpot = frontWidget("touch");
    if (!touchSpot) return false;
    setWidgetEvent(touchSpot, [this] { showNextLayer(BalconyParasol6::create()); });
    if (NativeLauncher::isTablet()) front()->setPositionY(TABLET_Y);
    endCloseUp();
    return true;
}
