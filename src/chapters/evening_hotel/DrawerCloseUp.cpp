/*
 * Works a drawer by scaling its picture: a tap on the button pushes it in, pushes its lock or
 * pulls it out, and a tap on the front view pushes it in. The scale is the only record of in or
 * out, and canOpen() reads it for both taps. The pick-up becomes touchable at the end of a pull
 * and stops being so when a push starts.
 */
#include "chapters/evening_hotel/DrawerCloseUp.h"

#include <cmath>

#include "data/ObjectConstants.h"
#include "engine/actions/Actions.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

bool DrawerCloseUp::init() {
    if (!beginCloseUp(drawer.layerName)) return false;
    engine::ui::Widget* touch = nullptr;
    engine::ui::Widget* openPicture = nullptr;
    if (!requireWidgets({{touch, "touch"}, {openPicture, "open"}})) return false;
    setupButton(touch);
    drawers.pushBack(openPicture);
    if (drawer.item != 0) {
        itemImage = findNode<engine::ui::Widget>(openPicture, ObjectConstants::ObjectName::ITEM, layerFile);
        if (!itemImage) return false;
        setItemEvent(drawer.item, itemImage);
        // Taken only from the pulled-out drawer.
        itemImage->setTouchEnabled(false);
    }
    DrawerCloseUp* self = this;
    front()->setTouchEnabled(true);
    setWidgetEvent(front(), [self] {
        if (!self->canOpen()) self->closeAll();
    });
    endCloseUp(drawer.barName);
    return true;
}

void DrawerCloseUp::setupButton(engine::ui::Widget* widget) {
    button = widget;
    DrawerCloseUp* self = this;
    setWidgetEvent(widget, [self] { self->tapButton(); });
}

void DrawerCloseUp::tapButton() {
    if (!canOpen()) {
        closeAll();
    } else if (isLocked() && !ProgressManager::isComplete(drawer.openedCondition)) {
        if (drawer.createLock) showNextLayer(drawer.createLock());
    } else {
        open(getDrawer());
    }
}

// Compares with a small tolerance, as the scale is a float. A drawer part-way through its move
// still counts as in, and with no drawers the answer is true.
bool DrawerCloseUp::canOpen() const {
    for (engine::ui::Widget* d : drawers)
        if (std::abs(d->getScale() - drawer.openScale) < 1e-4f) return false;
    return true;
}

void DrawerCloseUp::open(engine::ui::Widget* d) {
    if (!d) return;
    // Set before the move so the pick-up comes out with the drawer; its touch waits for the
    // callback at the end.
    if (itemImage) itemImage->setVisible(itemLeft());
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRAWER_OPEN, OPEN_VOLUME);
    GameManager::getInstance()->beginIgnoringInteractionEvents(MOVE_TIME);
    DrawerCloseUp* self = this;
    // Ends a push still running, or two scalings would work on the same picture.
    d->stopAllActions();
    d->runAction(engine::Sequence::create(engine::ScaleTo::create(MOVE_TIME, drawer.openScale), engine::CallFunc::create([self] {
        if (self->itemImage) self->itemImage->setTouchEnabled(self->itemLeft());
    })));
}

void DrawerCloseUp::closeAll() {
    for (engine::ui::Widget* d : drawers) {
        // A pull still under way must not make the pick-up takeable when it ends.
        d->stopAllActions();
        d->runAction(engine::ScaleTo::create(MOVE_TIME, CLOSED_SCALE));
    }
    GameManager::getInstance()->beginIgnoringInteractionEvents(MOVE_TIME);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, CLOSE_VOLUME);
    if (itemImage) itemImage->setTouchEnabled(false);
}

void DrawerCloseUp::loadLayer() {
    if (!isLocked()) return;
    // Lets the self-opening happen once: the lock is solved and the opened condition is not yet
    // recorded.
    if (!ProgressManager::isComplete(drawer.lockCondition) || ProgressManager::isComplete(drawer.openedCondition)) return;
    // Recorded before the wait: back pressed meanwhile leaves the next close-up shut, not locked.
    ProgressManager::getInstance()->complateCondition(drawer.openedCondition);
    DrawerCloseUp* self = this;
    after(SOLVED_OPEN_DELAY, [self] { self->open(self->getDrawer()); });
}
