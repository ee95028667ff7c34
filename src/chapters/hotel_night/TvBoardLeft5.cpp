#include "chapters/hotel_night/TvBoardLeft5.h"

#include "chapters/hotel_night/TvBoardLeftInput5.h"
#include "data/ObjectConstants.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "engine/ui/ImageView.h"
#include "framework/GameManager.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

TvBoardLeft5* TvBoardLeft5::create() { return engine::finishCreate(new TvBoardLeft5()); }

TvBoardLeft5::~TvBoardLeft5() {
    if (!openPictures.empty()) LayerDress::forgetTexture(openPictures.front());
}

bool TvBoardLeft5::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    auto* touch = frontWidget("touch");
    auto* openPicture = frontWidget("open");
    battery = frontWidget<engine::ui::ImageView>(ObjectConstants::ObjectName::ITEM);
    if (!touch || !openPicture || !battery) return false;
    setupButton(touch);
    openPictures.push_back(openPicture);
    setItemEvent(BATTERY, battery);
    battery->setVisible(false);
    TvBoardLeft5* self = this;
    setWidgetEvent(front(), [self] {
        if (!self->canOpen()) self->closeAll();
    });
    endCloseUp();
    return true;
}

void TvBoardLeft5::setupButton(engine::ui::Widget* widget) {
    TvBoardLeft5* self = this;
    setWidgetEvent(widget, [self] { self->tapDrawer(); });
}

void TvBoardLeft5::tapDrawer() {
    if (!canOpen()) {
        closeAll();
    } else if (!ProgressManager::isComplete(OPENED)) {
        showNextLayer(TvBoardLeftInput5::create());
    } else {
        open(openPictures.front());
    }
}

bool TvBoardLeft5::canOpen() const { return !openPictures.front()->isVisible(); }

void TvBoardLeft5::open(engine::ui::Widget*) {
    openPictures.front()->setVisible(true);
    const bool takeable = !ProgressManager::isGot(BATTERY);
    battery->setVisible(takeable);
    battery->setTouchEnabled(takeable);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRAWER_OPEN, OPEN_VOLUME);
}

void TvBoardLeft5::closeAll() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(CLOSE_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f);
    openPictures.front()->setVisible(false);
    battery->setTouchEnabled(false);
    battery->setVisible(false);
}

void TvBoardLeft5::loadLayer() {
    if (!ProgressManager::isComplete(LOCK_SOLVED) || ProgressManager::isComplete(OPENED)) return;
    ProgressManager::getInstance()->complateCondition(OPENED);
    TvBoardLeft5* self = this;
    after(OPEN_DELAY, [self] { self->open(self->openPictures.front()); });
}
