#include "chapters/day_town/BoardView13.h"

#include "chapters/day_town/Board13.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

BoardView13* BoardView13::create() { return engine::finishCreate(new BoardView13()); }

bool BoardView13::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    engine::ui::Widget* touch = nullptr;
    if (!requireWidgets({{oldFace, "close"}, {touch, "touch"}})) return false;
    setNextLayerEvent(touch, [] { return Board13::create(); });
    endCloseUp();
    return true;
}

void BoardView13::loadLayer() { oldFace->setVisible(!ProgressManager::isUsed(ItemIds::BOARD_CLEANER)); }
