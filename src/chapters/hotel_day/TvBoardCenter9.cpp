/*
 * Fills in the shared cabinet for the centre door: its battery, its lock and its books.
 * TvBoardCabinet9 calls findBooks from init and drawBooks at the end of each loadLayer, and the
 * picture drawn there decides which books close-up a tap leads to.
 */
#include "chapters/hotel_day/TvBoardCenter9.h"

#include "chapters/hotel_day/TvBoardBooks9.h"
#include "chapters/hotel_day/TvBoardBooksBroken9.h"
#include "chapters/hotel_day/TvBoardCenterInput9.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"

// Solved and opened are separate conditions: the lock's sets unlocked, and the cabinet records the
// other when it first swings the door open.
TvBoardCenter9::TvBoardCenter9()
    : TvBoardCabinet9(
          {.layerName = LAYER_NAME,
           .item = ItemIds::CLOCK_BATTERY_A,
           .unlocked = [] { return ProgressManager::isComplete(ConditionIds::TV_CENTRE_CABINET_LOCK_SOLVED); },
           .openedCondition = ConditionIds::TV_CENTRE_CABINET_OPENED,
           .createLock = [] { return TvBoardCenterInput9::create(); }}) {}

TvBoardCenter9* TvBoardCenter9::create() { return engine::finishCreate(new TvBoardCenter9()); }

TvBoardCenter9::~TvBoardCenter9() { LayerDress::forgetTexture(bookBroken); }

bool TvBoardCenter9::findBooks() {
    bookBroken = frontWidget("book_broken");
    book = frontWidget("book");
    engine::ui::Widget* bookTouch = frontWidget("book_touch");
    // False here makes the cabinet's init fail as well.
    if (!bookBroken || !book || !bookTouch) return false;
    TvBoardCenter9* self = this;
    setNextLayerEvent(bookTouch, [self] { return self->booksCloseUp(); });
    return true;
}

ObjectLayer* TvBoardCenter9::booksCloseUp() const {
    // Goes by what is drawn, not by the progress record, so the close-up matches the picture on
    // view.
    if (bookBroken->isVisible()) return TvBoardBooksBroken9::create();
    return TvBoardBooks9::create();
}

void TvBoardCenter9::drawBooks() {
    bookBroken->setVisible(!bookUsed());
    book->setVisible(bookUsed());
}
