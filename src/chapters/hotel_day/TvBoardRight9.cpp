#include "chapters/hotel_day/TvBoardRight9.h"

#include "chapters/hotel_day/TvBoardRightInput9.h"
#include "engine/base/Create.h"

TvBoardRight9::TvBoardRight9()
    : TvBoardCabinet9({LAYER_NAME, OPENED, [] { return ProgressManager::isComplete(LOCK_SOLVED); },
                       [] { return TvBoardRightInput9::create(); }, ITEM}) {}

TvBoardRight9* TvBoardRight9::create() { return engine::finishCreate(new TvBoardRight9()); }

bool TvBoardRight9::findBooks() {
    book = frontWidget("book");
    return book != nullptr;
}

void TvBoardRight9::drawBooks() { book->setVisible(!bookUsed()); }
