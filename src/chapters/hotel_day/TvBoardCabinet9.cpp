#include "chapters/hotel_day/TvBoardCabinet9.h"

bool TvBoardCabinet9::init() {
    if (!beginCabinet(cabinet.layerName)) return false;
    droppedPicture = frontWidget("obj");
    if (!droppedPicture || !holdItem(cabinet.item) || !findBooks()) return false;
    // Shut in as the close-up opens: the door's first opening shows it.
    itemWidget->setVisible(false);
    endCloseUp();
    return true;
}

void TvBoardCabinet9::tapDoor() {
    if (canOpen() && !ProgressManager::isComplete(cabinet.openedCondition)) {
        showNextLayer(cabinet.createLock());
        return;
    }
    CabinetDoorCloseUp::tapDoor();
}

void TvBoardCabinet9::loadLayer() {
    if (cabinet.unlocked() && !ProgressManager::isComplete(cabinet.openedCondition)) {
        // Recorded before the wait, so a redraw in between opens it once.
        ProgressManager::getInstance()->complateCondition(cabinet.openedCondition);
        TvBoardCabinet9* self = this;
        after(OPEN_DELAY, [self] { self->open(self->doorList.front()); });
    }
    drawBooks();
}
