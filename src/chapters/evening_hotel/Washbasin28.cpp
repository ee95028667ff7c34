/*
 * Acts as a hub from which three areas lead on to the two drawers and the star picture. All three
 * widgets must be found before any link is set, and each target is created only when its lambda is
 * called.
 */
#include "chapters/evening_hotel/Washbasin28.h"

#include "chapters/evening_hotel/WashbasinLeft28.h"
#include "chapters/evening_hotel/WashbasinRight28.h"
#include "chapters/evening_hotel/WashbasinStar28.h"
#include "engine/base/Create.h"

Washbasin28* Washbasin28::create() { return engine::finishCreate(new Washbasin28()); }

bool Washbasin28::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* left = nullptr;
    engine::ui::Widget* right = nullptr;
    engine::ui::Widget* center = nullptr;
    if (!requireWidgets({{left, "left"}, {right, "right"}, {center, "center"}})) return false;
    setNextLayerEvent(left, [] { return WashbasinLeft28::create(); });
    setNextLayerEvent(right, [] { return WashbasinRight28::create(); });
    setNextLayerEvent(center, [] { return WashbasinStar28::create(); });
    endCloseUp();
    return true;
}
