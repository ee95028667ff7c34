/*
 * Swings a cabinet door by scaling it and lets a pick-up behind it be taken only once the door is
 * open. Taps on the spot and on the rest of the view both ask canOpen, which reads the door's
 * scale, so no separate flag has to be kept in step. beginCabinet fills the door list that the
 * other methods work on, and therefore comes before holdItem.
 */
#include "framework/CabinetDoorCloseUp.h"

#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "framework/GameManager.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

CabinetDoorCloseUp::~CabinetDoorCloseUp() {
    // Null when setup ended before the door was found; there is no texture to drop then.
    if (droppedPicture) LayerDress::forgetTexture(droppedPicture);
}

bool CabinetDoorCloseUp::beginCabinet(const std::string& layerName) {
    if (!beginCloseUp(layerName)) return false;
    engine::ui::Widget* touch = frontWidget("touch");
    engine::ui::Widget* door = frontWidget("open");
    if (!touch || !door) return false;
    setupButton(touch);
    doorList.push_back(door);
    droppedPicture = door;
    CabinetDoorCloseUp* self = this;
    front()->setTouchEnabled(true);
    // The whole view listens, but a tap on it only ever shuts: when canOpen is true it does
    // nothing.
    setWidgetEvent(front(), [self] {
        if (!self->canOpen()) self->closeAll();
    });
    return true;
}

bool CabinetDoorCloseUp::holdItem(ItemManager::ItemType item) {
    // front() needs a door in the list, so calling this without a successful beginCabinet is
    // undefined behaviour.
    itemWidget = findNode<engine::ui::Widget>(doorList.front(), "item", layerFile);
    if (!itemWidget) return false;
    heldItem = item;
    setItemEvent(item, itemWidget);
    itemWidget->setTouchEnabled(false);
    return true;
}

void CabinetDoorCloseUp::setupButton(engine::ui::Widget* button) {
    buttonList.push_back(button);
    CabinetDoorCloseUp* self = this;
    setWidgetEvent(button, [self] { self->tapDoor(); });
}

void CabinetDoorCloseUp::tapDoor() {
    if (!canOpen())
        closeAll();
    else if (!doorList.empty())
        open(doorList.front());
}

void CabinetDoorCloseUp::open(engine::ui::Widget* door) {
    if (!door) return;
    // Decided before the door moves, so the item is already in view, or already absent, while the
    // door swings.
    if (itemWidget) itemWidget->setVisible(!ProgressManager::isGot(heldItem));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRAWER_OPEN, OPEN_VOLUME);
    GameManager::getInstance()->beginIgnoringInteractionEvents(DOOR_TIME);
    CabinetDoorCloseUp* self = this;
    door->runAction(engine::Sequence::create(engine::ScaleTo::create(DOOR_TIME, openScale), engine::CallFunc::create([self] {
        // The pick-up is enabled at the end of the swing, and the got state is read again at that
        // moment.
        if (self->itemWidget) self->itemWidget->setTouchEnabled(!ProgressManager::isGot(self->heldItem));
    })));
}

void CabinetDoorCloseUp::closeAll() {
    if (doorList.empty()) return;
    engine::ui::Widget* door = doorList.front();
    // A door shut while it still swings open ends there: the opening's end frees no pick-up.
    door->stopAllActions();
    door->runAction(engine::ScaleTo::create(DOOR_TIME, closedScale));
    GameManager::getInstance()->beginIgnoringInteractionEvents(DOOR_TIME);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f);
    // Disabled at once rather than when the swing ends, so the item cannot be taken from behind a
    // closing door. It stays visible.
    if (itemWidget) itemWidget->setTouchEnabled(false);
}

bool CabinetDoorCloseUp::canOpen() const {
    // An exact comparison on both axes: a door part way, say at 1.05, does not count as open, and
    // tapDoor would open it. With no doors the result is true, which is why tapDoor also tests for
    // an empty list.
    for (const engine::ui::Widget* door : doorList)
        if (door->getScaleX() == openScale && door->getScaleY() == openScale) return false;
    return true;
}
