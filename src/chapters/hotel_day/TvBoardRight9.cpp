#include "chapters/hotel_day/TvBoardRight9.h"

#include "chapters/hotel_day/TvBoardRightInput9.h"
#include "engine/base/Create.h"

TvBoardRight9::TvBoardRight9()
    : TvBoardCabinet9({.layerName = LAYER_NAME,
                       .item = ITEM,
                       .unlocked = [] { return ProgressManager::isComplete(LOCK_SOLVED); },
                       .openedCondition = OPENED,
                       .createLock = [] { return TvBoardRightInput9::create(); }}) {}

TvBoardRight9* TvBoardRight9::create() { return engine::finishCreate(new TvBoardRight9()); }

bool TvBoardRight9::findBooks() {
    book = frontWidget("book");
    return book != nullptr;
}

void TvBoardRight9::drawBooks() { book->setVisible(!bookUsed()); }
