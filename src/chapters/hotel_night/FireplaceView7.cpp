/*
 * Links the fireplace corner to three close-ups and mirrors their progress in small pictures. init
 * gives the pug, the fireplace and the aquarium their tap events, and loadLayer shows or hides the
 * rest from item progress.
 */
#include "chapters/hotel_night/FireplaceView7.h"

#include "app/NativeLauncher.h"
#include "chapters/hotel_night/Aquarium7.h"
#include "chapters/hotel_night/Fireplace7.h"
#include "chapters/hotel_night/Pug7.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

FireplaceView7* FireplaceView7::create() { return engine::finishCreate(new FireplaceView7()); }

bool FireplaceView7::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    // All six widgets must be found or init fails; the fire, phone and remote get no tap event
    // here, as they are only pictures.
    if (!requireWidgets({{fire, "fire"}, {aquarium, "aquarium"}, {phone, "phone"}, {remocon, "remocon"},
                         {fireplace, "fireplace"}, {pug, "pug"}}))
        return false;
    FireplaceView7* self = this;
    setWidgetEvent(pug, [self] { self->showNextLayer(Pug7::create()); });
    setWidgetEvent(fireplace, [self] { self->showNextLayer(Fireplace7::create()); });
    setWidgetEvent(aquarium, [self] { self->showNextLayer(Aquarium7::create()); });
    if (NativeLauncher::isTablet()) front()->setPositionY(TABLET_FRONT_Y);
    endCloseUp();
    return true;
}

void FireplaceView7::loadLayer() {
    // The same test as in Fireplace7, so the fire looks the same in both views.
    fire->setVisible(!ProgressManager::isUsed(ItemIds::CUP_OF_WATER));
    remocon->setVisible(!ProgressManager::isGot(ItemIds::REMOCON));
    phone->setVisible(!ProgressManager::isGot(ItemIds::SMART_PHONE));
}
