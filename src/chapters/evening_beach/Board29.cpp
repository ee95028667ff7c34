/*
 * Takes the flower's state from WeddingMan29::flowerGiven(), so the board keeps no rule of its own
 * about when the flower was given.
 */
#include "chapters/evening_beach/Board29.h"

#include "chapters/evening_beach/WeddingMan29.h"
#include "engine/base/Create.h"

Board29* Board29::create() { return engine::finishCreate(new Board29()); }

bool Board29::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{flower, "flower"}})) return false;
    endCloseUp();
    return true;
}

void Board29::loadLayer() { flower->setVisible(WeddingMan29::flowerGiven()); }
