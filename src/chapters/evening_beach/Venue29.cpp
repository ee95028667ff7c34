/*
 * Links the venue picture to two further close-ups, the board and the wedding. Each is passed as a
 * factory, so neither is built while this view is set up.
 */
#include "chapters/evening_beach/Venue29.h"

#include "chapters/evening_beach/Board29.h"
#include "chapters/evening_beach/WeddingMan29.h"
#include "chapters/evening_beach/WeddingView29.h"
#include "engine/base/Create.h"

Venue29* Venue29::create() { return engine::finishCreate(new Venue29()); }

bool Venue29::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{flower, "flower"}, {wedding, "wedding"}, {board, "board"}})) return false;
    setNextLayerEvent(board, [] { return Board29::create(); });
    setNextLayerEvent(wedding, [] { return WeddingView29::create(); });
    endCloseUp();
    return true;
}

// Asks WeddingMan29, as WeddingView29 does, so both pictures follow one record.
void Venue29::loadLayer() { flower->setVisible(WeddingMan29::flowerGiven()); }
