#include "chapters/hotel_day/TvBoardCabinet9.h"

#include "engine/actions/Actions.h"
#include "framework/GameManager.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

TvBoardCabinet9::~TvBoardCabinet9() {
    if (engine::ui::Widget* view = front()) LayerDress::forgetChildTexture(view, "obj");
}

bool TvBoardCabinet9::init() {
    if (!beginCloseUp(cabinet.layerName)) return false;
    engine::ui::Widget* touch = frontWidget("touch");
    engine::ui::Widget* door = frontWidget("open");
    if (!touch || !door || !frontWidget("obj")) return false;
    itemWidget = findNode<engine::ui::Widget>(door, "item", layerFile);
    if (!itemWidget || !findBooks()) return false;
    setupButton(touch);
    doorList.push_back(door);
    setItemEvent(cabinet.item, itemWidget);
    // Inside the shut door: shown and taken only once the door stands open.
    itemWidget->setVisible(false);
    itemWidget->setTouchEnabled(false);
    TvBoardCabinet9* self = this;
    setWidgetEvent(front(), [self] {
        if (!self->canOpen()) self->closeAll();
    });
    endCloseUp();
    return true;
}

void TvBoardCabinet9::setupButton(engine::ui::Widget* widget) {
    buttonList.push_back(widget);
    TvBoardCabinet9* self = this;
    setWidgetEvent(widget, [self] { self->tapDoor(); });
}

void TvBoardCabinet9::tapDoor() {
    if (!canOpen()) {
        closeAll();
    } else if (!ProgressManager::isComplete(cabinet.openedCondition)) {
        showNextLayer(cabinet.createLock());
    } else {
        open(doorList.front());
    }
}

void TvBoardCabinet9::open(engine::ui::Widget* door) {
    const bool takeable = !ProgressManager::isGot(cabinet.item);
    itemWidget->setVisible(takeable);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRAWER_OPEN, DRAWER_VOLUME);
    GameManager::getInstance()->beginIgnoringInteractionEvents(DOOR_TIME);
    TvBoardCabinet9* self = this;
    door->runAction(engine::Sequence::create(engine::ScaleTo::create(DOOR_TIME, openScale), engine::CallFunc::create([self] {
        self->itemWidget->setTouchEnabled(!ProgressManager::isGot(self->cabinet.item));
    })));
}

void TvBoardCabinet9::closeAll() {
    engine::ui::Widget* door = doorList.front();
    door->stopAllActions();
    door->runAction(engine::ScaleTo::create(DOOR_TIME, closedScale));
    GameManager::getInstance()->beginIgnoringInteractionEvents(DOOR_TIME);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f);
    itemWidget->setTouchEnabled(false);
    // Nothing of the inside shows through the shut door.
    itemWidget->setVisible(false);
}

bool TvBoardCabinet9::canOpen() const {
    for (const engine::ui::Widget* door : doorList)
        if (door->getScaleX() == openScale) return false;
    return true;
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
