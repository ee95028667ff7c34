#include "chapters/night_town/MapView1.h"

#include "chapters/night_town/SuitcaseYellowInput1.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

MapView1* MapView1::create() { return engine::finishCreate(new MapView1()); }

MapView1::~MapView1() { LayerDress::forgetTexture(front()); }

bool MapView1::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    item = frontWidget("item");
    openWidget = frontWidget("open");
    touchWidget = frontWidget("touch");
    if (!item || !openWidget || !touchWidget) return false;
    MapView1* self = this;
    setWidgetEvent(touchWidget, [self] {
        if (!ProgressManager::isComplete(LOCK_SOLVED))
            self->showNextLayer(SuitcaseYellowInput1::create());
        else
            self->open();
    });
    setItemEvent(KNIFE, item);
    item->setVisible(false);
    openWidget->setVisible(false);
    endCloseUp("MapView1");
    return true;
}

void MapView1::update(float) {}

void MapView1::open() {
    touchWidget->setVisible(false);
    openWidget->setVisible(true);
    item->setVisible(!ProgressManager::isGot(KNIFE));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, 1.0f);
}

void MapView1::loadLayer() {
    if (!ProgressManager::isComplete(LOCK_SOLVED) || ProgressManager::isComplete(OPENED)) return;
    // Recorded before the wait, so the suitcase opens by itself once even if the player leaves.
    ProgressManager::getInstance()->complateCondition(OPENED);
    MapView1* self = this;
    after(OPEN_DELAY, [self] { self->open(); });
}

void MapView1::mix() {}

bool MapView1::canMix() { return false; }
