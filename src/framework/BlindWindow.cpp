/*
 * Lets the player drag a blind up, with the blind either following the finger, sinking back or
 * going up for good. blindTouch handles the drag and switches the per-frame update on and off,
 * while open ends both by setting raised. The visibility of the window spot carries the result on
 * to canMix, which gates the look through the window.
 */
#include "framework/BlindWindow.h"

#include "engine/actions/Actions.h"
#include "engine/base/RefPtr.h"
#include "framework/GameManager.h"
#include "framework/LayerDress.h"

BlindWindow::~BlindWindow() {
    LayerDress::forgetChildTexture(front(), "obj");
    LayerDress::forgetTexture(blind);
}

bool BlindWindow::init() {
    if (!beginWindow()) return false;
    endCloseUp();
    return true;
}

bool BlindWindow::beginWindow() {
    if (!beginCloseUp(window.layerName)) return false;
    blind = frontWidget("blind");
    windowSpot = frontWidget("touch");
    if (!blind || !windowSpot || !frontWidget("obj")) return false;
    if (window.createChest) {
        drawer = frontWidget("drawer");
        if (!drawer) return false;
        setNextLayerEvent(drawer, window.createChest);
    }
    BlindWindow* self = this;
    blind->addTouchEventListener(
        [self](engine::Ref*, engine::ui::Widget::TouchEventType type) { self->blindTouch(type); });
    setMixTapEvent(windowSpot);
    return true;
}

void BlindWindow::blindTouch(engine::ui::Widget::TouchEventType type) {
    // Once up, the blind stays up: the rest of the drag and later ones leave it alone.
    if (raised) return;
    const engine::Vec2 finger = GameManager::getInstance()->touchPoint;
    switch (type) {
        case engine::ui::Widget::TouchEventType::BEGAN:
            dragStart = finger;
            // Stops the sinking while a finger holds the blind, so update and the drag do not both
            // set its height.
            unscheduleUpdate();
            return;
        case engine::ui::Widget::TouchEventType::MOVED: {
            // Negative while the finger is above where the drag began.
            const float d = dragStart.y - finger.y;
            // With the drag begun at y 300, a finger at 350 gives d = -50 and puts the blind 50
            // above rest. At 500 it still follows; beyond that it opens. The height is counted
            // from restY, not from where the blind was caught. A finger below the start moves
            // nothing.
            if (d < -RAISE_DISTANCE)
                open();
            else if (d < 0)
                blind->setPositionY(window.restY - d);
            return;
        }
        case engine::ui::Widget::TouchEventType::ENDED:
        case engine::ui::Widget::TouchEventType::CANCELED: scheduleUpdate(); return;
    }
}

void BlindWindow::update(float) {
    // Tested before the step, so the last step may pass the rest height: from 12 above it goes to
    // 7, 2 and -3, then stops.
    if (raised || blind->getPositionY() <= window.restY) {
        unscheduleUpdate();
        return;
    }
    blind->setPositionY(blind->getPositionY() - SINK_STEP);
}

void BlindWindow::open() {
    if (raised) return;
    // Set first, because blindTouch and update both leave the blind alone once it is true; the
    // move below then has the position to itself.
    raised = true;
    unscheduleUpdate();
    blind->runAction(engine::MoveTo::create(RAISE_TIME, engine::Vec2(blind->getPositionX(), RAISED_Y)));
    windowSpot->setVisible(true);
    blind->setTouchEnabled(false);
    // Input is held back for as long as the blind travels, so the spot, visible from now on,
    // cannot be used before the blind is up.
    GameManager::getInstance()->beginIgnoringInteractionEvents(RAISE_TIME);
}

bool BlindWindow::canMix() {
    // The spot's visibility is the test for a raised blind; isLooking keeps a second look from
    // starting during the first.
    return !isLooking() && windowSpot->isVisible() && ItemManager::getInstance()->getCurrentItemType() == window.lens &&
           isFingerOnTarget(windowSpot);
}

void BlindWindow::mix() { lookThrough(window.createView); }
