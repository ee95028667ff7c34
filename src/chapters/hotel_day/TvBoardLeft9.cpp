/*
 * Fills in the shared cabinet for the left door, which holds the book and is unlocked by the key
 * having been used.
 */
#include "chapters/hotel_day/TvBoardLeft9.h"

#include "chapters/hotel_day/TvBoardBooks9.h"
#include "chapters/hotel_day/TvBoardKey9.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"

// No solved condition is needed here: the used key itself stands for the undone lock.
TvBoardLeft9::TvBoardLeft9()
    : TvBoardCabinet9({.layerName = LAYER_NAME,
                       .item = ItemIds::BOOK,
                       .unlocked = [] { return ProgressManager::isUsed(ItemIds::TV_BOARD_KEY); },
                       .openedCondition = ConditionIds::TV_LEFT_CABINET_OPENED,
                       .createLock = [] { return TvBoardKey9::create(); }}) {}

TvBoardLeft9* TvBoardLeft9::create() { return engine::finishCreate(new TvBoardLeft9()); }

bool TvBoardLeft9::findBooks() {
    book = frontWidget("book");
    bookTouch = frontWidget("book_touch");
    if (!book || !bookTouch) return false;
    setNextLayerEvent(bookTouch, [] { return TvBoardBooks9::create(); });
    return true;
}

// Picture and touch spot appear together, so before the book is back there is neither a row to see
// nor a spot shown for it.
void TvBoardLeft9::drawBooks() {
    book->setVisible(bookUsed());
    bookTouch->setVisible(bookUsed());
}
