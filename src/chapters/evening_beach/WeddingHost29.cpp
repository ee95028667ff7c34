/*
 * Leads from the host to the wedding book through one touch area.
 */
#include "chapters/evening_beach/WeddingHost29.h"

#include "chapters/evening_beach/WeddingBook29.h"
#include "engine/base/Create.h"

WeddingHost29* WeddingHost29::create() { return engine::finishCreate(new WeddingHost29()); }

bool WeddingHost29::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    // A local is enough, because the widget is used only to attach the event here.
    engine::ui::Widget* touch = nullptr;
    if (!requireWidgets({{touch, "touch"}})) return false;
    setNextLayerEvent(touch, [] { return WeddingBook29::create(); });
    endCloseUp();
    return true;
}
