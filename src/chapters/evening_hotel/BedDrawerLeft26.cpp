/*
 * Describes the left chest to DrawerChest as data: which drawer holds what, which one is locked,
 * and which layer opens the lock. The only code of its own places the chest for the device and
 * releases its picture.
 */
#include "chapters/evening_hotel/BedDrawerLeft26.h"

#include "chapters/evening_hotel/BedDrawerLeftInputTop26.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"
#include "app/NativeLauncher.h"

// Drawer 2 holds the main item, 3 the fork handle, and 1, the locked one, the bonus. The lock
// condition must be the one BedDrawerLeftInputTop26 is built with, as it links the two layers.
BedDrawerLeft26::BedDrawerLeft26()
    : DrawerChest({.layerName = LAYER_NAME,
                   .item = ItemIds::EVENING_MONEY,
                   .itemDrawer = 2,
                   .lockedDrawer = 1,
                   .lockCondition = ConditionIds::EVENING_LEFT_CHEST_LOCK_SOLVED,
                   .openedCondition = ConditionIds::EVENING_LEFT_CHEST_OPENED,
                   .createLock = [] { return BedDrawerLeftInputTop26::create(); },
                   .openDelay = OPEN_DELAY,
                   .openScale = OPEN,
                   .closedScale = SHUT,
                   .holdings = {{.drawer = 3, .item = ItemIds::FORK_HANDLE},
                                {.drawer = 1, .item = ItemIds::LEFT_CHEST_FLOWER, .bonus = true}}}) {}

BedDrawerLeft26* BedDrawerLeft26::create() { return engine::finishCreate(new BedDrawerLeft26()); }

// The chest's picture is large; it does not outlive the close-up.
BedDrawerLeft26::~BedDrawerLeft26() { LayerDress::forgetTexture(white); }

bool BedDrawerLeft26::init() {
    if (!beginChest() || !requireWidgets({{white, "white"}})) return false;
    engine::ui::Widget* topBar = nullptr;
    if (!requireWidgets({{topBar, "obj_top"}})) return false;
    // These heights are absolute positions, 660 or 630, not drops as in the bed's other views;
    // phones keep the chest's scale.
    if (NativeLauncher::isTablet()) {
        front()->setScale(TABLET_SCALE);
        front()->setPositionY(TABLET_Y);
    } else {
        front()->setPositionY(PHONE_Y);
        topBar->setScaleY(PHONE_TOP_BAR_SCALE_Y);
    }
    endCloseUp();
    return true;
}
