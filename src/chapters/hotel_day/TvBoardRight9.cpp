/*
 * Hands the shared cabinet base its settings: the layer, the item behind the door, the opened
 * condition, and callbacks that test the lock and build its close-up.
 */
#include "chapters/hotel_day/TvBoardRight9.h"

#include "chapters/hotel_day/TvBoardRightInput9.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

TvBoardRight9::TvBoardRight9()
    : TvBoardCabinet9(
          {.layerName = LAYER_NAME,
           .item = ItemIds::HAMMER,
           .unlocked = [] { return ProgressManager::isComplete(ConditionIds::TV_RIGHT_CABINET_LOCK_SOLVED); },
           .openedCondition = ConditionIds::TV_RIGHT_CABINET_OPENED,
           .createLock = [] { return TvBoardRightInput9::create(); }}) {}

TvBoardRight9* TvBoardRight9::create() { return engine::finishCreate(new TvBoardRight9()); }

// A false return reports that the scene lacks the widget; drawBooks uses the pointer unchecked, so
// this must have succeeded before it runs.
bool TvBoardRight9::findBooks() {
    book = frontWidget("book");
    return book != nullptr;
}

void TvBoardRight9::drawBooks() { book->setVisible(!bookUsed()); }
