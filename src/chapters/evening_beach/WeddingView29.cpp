/*
 * Links the wedding picture to the man and the host, each opened as a further close-up from its
 * own widget.
 */
#include "chapters/evening_beach/WeddingView29.h"

#include "chapters/evening_beach/WeddingHost29.h"
#include "chapters/evening_beach/WeddingMan29.h"
#include "engine/base/Create.h"

WeddingView29* WeddingView29::create() { return engine::finishCreate(new WeddingView29()); }

bool WeddingView29::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{flower, "flower"}, {center, "center"}, {man, "man"}})) return false;
    setNextLayerEvent(man, [] { return WeddingMan29::create(); });
    setNextLayerEvent(center, [] { return WeddingHost29::create(); });
    endCloseUp();
    return true;
}

// Reads the man's own record, so this picture cannot disagree with Venue29 when both are loaded.
void WeddingView29::loadLayer() { flower->setVisible(WeddingMan29::flowerGiven()); }
