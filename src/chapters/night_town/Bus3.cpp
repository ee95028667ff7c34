/*
 * Connects two touch areas of a close-up to the layers they stack: touch leads to WoodBag3 and
 * window to Window3.
 */
#include "chapters/night_town/Bus3.h"

#include "app/NativeLauncher.h"
#include "chapters/night_town/Window3.h"
#include "chapters/night_town/WoodBag3.h"
#include "engine/base/Create.h"

Bus3* Bus3::create() { return engine::finishCreate(new Bus3()); }

bool Bus3::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* touch = frontWidget("touch");
    engine::ui::Widget* window = frontWidget("window");
    if (!touch || !window) return false;
    Bus3* self = this;
    setWidgetEvent(touch, [self] { self->showNextLayer(WoodBag3::create()); });
    setWidgetEvent(window, [self] { self->showNextLayer(Window3::create()); });
    // Tablets get a fixed height for the front; other devices keep the position from the scene
    // file.
    if (NativeLauncher::isTablet()) front()->setPositionY(TABLET_FRONT_Y);
    endCloseUp();
    return true;
}
