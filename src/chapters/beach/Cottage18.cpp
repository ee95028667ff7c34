/*
 * Places the hut view, wires its spots and opens the door by one of two routes. A tap goes through
 * tapDoor(), which opens the hut or shows the keyhole, depending on whether the key is used. The
 * first loadLayer() after the key is used schedules the same open() by itself. The opacity of
 * openWidget doubles as the open flag: 0 means shut, and open() sets it to 255.
 */
#include "chapters/beach/Cottage18.h"

#include "app/NativeLauncher.h"
#include "chapters/beach/CottageKey18.h"
#include "chapters/beach/Surfboard18.h"
#include "chapters/beach/Ukiwa18.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

Cottage18* Cottage18::create() { return engine::finishCreate(new Cottage18()); }

Cottage18::~Cottage18() { LayerDress::forgetTextures({openWidget, leftSide, rightSide}); }

bool Cottage18::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{openWidget, "open"}, {touchWidget, "touch"}, {item, "item"}, {itemClose, "item_close"},
                         {surf, "surf"}, {ukiwa, "ukiwa"}, {leftSide, "object_left_side"},
                         {rightSide, "object_right_side"}}))
        return false;
    engine::ui::Widget* view = front();
    const bool tablet = NativeLauncher::isTablet();
    // Together with the raise below, a tablet view ends 140 units lower than the layout puts it
    // (150 down, 10 up).
    if (tablet) view->setPositionY(view->getPositionY() - TABLET_DROP);
    Cottage18* self = this;
    setWidgetEvent(touchWidget, [self] { self->tapDoor(); });
    setNextLayerEvent(ukiwa, [] { return Ukiwa18::create(); });
    setNextLayerEvent(surf, [] { return Surfboard18::create(); });
    setItemEvent(ItemIds::AIR_TANK, item);
    // Never visible while the hut is shut.
    item->setVisible(false);
    if (tablet) {
        view->setScale(TABLET_SCALE);
        view->setPositionY(view->getPositionY() + TABLET_RAISE);
    } else if (NativeLauncher::getFrameOutHeight() > WIDE_BAND) {
        // The wider limit is tested first because a band above 100 is also above 50. A band of 120
        // lowers the view by 100, one of 80 by 50, and one of exactly 50 leaves it alone.
        view->setPositionY(view->getPositionY() - WIDE_BAND);
    } else if (NativeLauncher::getFrameOutHeight() > NARROW_BAND) {
        view->setPositionY(view->getPositionY() - NARROW_BAND);
    }
    endCloseUp();
    return true;
}

void Cottage18::tapDoor() {
    if (ProgressManager::isUsed(ItemIds::COTTAGE_KEY)) {
        open();
    } else {
        showNextLayer(CottageKey18::create());
    }
}

void Cottage18::open() {
    touchWidget->setVisible(false);
    openWidget->setOpacity(255);
    item->setVisible(!ProgressManager::isGot(ItemIds::AIR_TANK));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN, 1.0f);
}

void Cottage18::loadLayer() {
    // The condition also keeps a second loadLayer() during the wait from scheduling open() again.
    if (ProgressManager::isUsed(ItemIds::COTTAGE_KEY) && !ProgressManager::isComplete(ConditionIds::COTTAGE_OPENED)) {
        // Recorded before the wait, so leaving meanwhile still finds the hut opened.
        ProgressManager::getInstance()->complateCondition(ConditionIds::COTTAGE_OPENED);
        Cottage18* self = this;
        after(OPEN_DELAY, [self] { self->open(); });
    }
    // Hidden when the door is open at this call or the tank is already got.
    itemClose->setVisible(openWidget->getOpacity() == 0 && !ProgressManager::isGot(ItemIds::AIR_TANK));
}
