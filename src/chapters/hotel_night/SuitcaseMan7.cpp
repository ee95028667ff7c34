#include "chapters/hotel_night/SuitcaseMan7.h"

#include "chapters/hotel_night/SuitcaseManInput7.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

SuitcaseMan7* SuitcaseMan7::create() { return engine::finishCreate(new SuitcaseMan7()); }

bool SuitcaseMan7::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    item = frontWidget("item");
    openWidget = frontWidget("open");
    touch = frontWidget("touch");
    if (!item || !openWidget || !touch) return false;
    SuitcaseMan7* self = this;
    setWidgetEvent(touch, [self] { self->tapSuitcase(); });
    setItemEvent(CORKSCREW, item);
    // Never visible while the suitcase is shut.
    item->setVisible(false);
    endCloseUp();
    return true;
}

void SuitcaseMan7::tapSuitcase() {
    if (!ProgressManager::isComplete(LOCK_SOLVED)) {
        showNextLayer(SuitcaseManInput7::create());
    } else {
        open();
    }
}

void SuitcaseMan7::open() {
    touch->setVisible(false);
    openWidget->setVisible(true);
    item->setVisible(!ProgressManager::isGot(CORKSCREW));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, 1.0f);
}

void SuitcaseMan7::loadLayer() {
    if (ProgressManager::isComplete(LOCK_SOLVED) && !ProgressManager::isComplete(OPENED)) {
        // Recorded before the wait, so a redraw in between opens it once.
        ProgressManager::getInstance()->complateCondition(OPENED);
        SuitcaseMan7* self = this;
        after(OPEN_DELAY, [self] { self->open(); });
    }
}
