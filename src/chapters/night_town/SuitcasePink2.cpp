/*
 * Opens the suitcase for the current visit only. Nothing about the opening is saved, and loadLayer
 * is empty, so a redraw leaves the result of open as it is.
 */
#include "chapters/night_town/SuitcasePink2.h"

#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

namespace {
}

SuitcasePink2* SuitcasePink2::create() { return engine::finishCreate(new SuitcasePink2()); }

bool SuitcasePink2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{item, "item"}, {openView, "open"}, {touchSpot, "touch"}})) return false;
    setWidgetEvent(touchSpot, [this] { open(); });
    setItemEvent(ItemIds::PEN_TIP, item);
    // Hidden until open decides, since the tip must not show on a closed suitcase.
    item->setVisible(false);
    endCloseUp();
    return true;
}

void SuitcasePink2::open() {
    // The spot goes first, so the opening and its sound cannot be repeated.
    touchSpot->setVisible(false);
    openView->setVisible(true);
    item->setVisible(!ProgressManager::isGot(ItemIds::PEN_TIP));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, 1.0f);
}
