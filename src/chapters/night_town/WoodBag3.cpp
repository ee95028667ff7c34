#include "chapters/night_town/WoodBag3.h"

#include "chapters/night_town/WoodBagInput3.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

WoodBag3* WoodBag3::create() { return engine::finishCreate(new WoodBag3()); }

WoodBag3::~WoodBag3() { LayerDress::forgetTexture(openWidget); }

bool WoodBag3::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    item = frontWidget("item");
    openWidget = frontWidget("open");
    touch = frontWidget("touch");
    if (!item || !openWidget || !touch) return false;
    WoodBag3* self = this;
    setWidgetEvent(touch, [self] { self->tapBag(); });
    setItemEvent(CARROT, item);
    // Never visible while the bag is shut.
    item->setVisible(false);
    endCloseUp();
    return true;
}

void WoodBag3::tapBag() {
    if (!ProgressManager::isComplete(LOCK_SOLVED)) {
        showNextLayer(WoodBagInput3::create());
    } else {
        open();
    }
}

void WoodBag3::open() {
    touch->setVisible(false);
    openWidget->setVisible(true);
    item->setVisible(!ProgressManager::isGot(CARROT));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, 1.0f);
}

void WoodBag3::loadLayer() {
    if (ProgressManager::isComplete(LOCK_SOLVED) && !ProgressManager::isComplete(OPENED)) {
        // Recorded before the wait, so a redraw in between opens it once.
        ProgressManager::getInstance()->complateCondition(OPENED);
        WoodBag3* self = this;
        after(OPEN_DELAY, [self] { self->open(); });
    }
}
