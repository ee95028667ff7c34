/*
 * Turns a downward drag on the cord into lighting the lamp. cordTouch follows the finger and calls
 * lamp once the pull is long enough. The visibility of touchNumber doubles as the lit flag: lamp
 * sets it, and cordTouch then leaves the cord alone. The scene must therefore start with
 * touchNumber hidden and number fully transparent.
 */
#include "chapters/hotel_night/BedDrawerLamp6.h"

#include <utility>

#include "chapters/hotel_night/LampNumber6.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

BedDrawerLamp6* BedDrawerLamp6::create() { return engine::finishCreate(new BedDrawerLamp6()); }

bool BedDrawerLamp6::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{number, "number"}, {touchArea, "touch"}, {cord, "obj"}, {touchNumber, "touch_number"},
                         {blue, "blue"}}))
        return false;
    touchArea->addTouchEventListener(
        [this](engine::Ref*, engine::ui::Widget::TouchEventType type) { cordTouch(type); });
    setWidgetEvent(touchNumber, [this] { showNextLayer(LampNumber6::create()); });
    endCloseUp();
    return true;
}

void BedDrawerLamp6::cordTouch(engine::ui::Widget::TouchEventType type) {
    const engine::Vec2 finger = GameManager::getInstance()->touchPoint;
    switch (type) {
        case engine::ui::Widget::TouchEventType::BEGAN: startPoint = finger; return;
        case engine::ui::Widget::TouchEventType::MOVED: {
            // Once lit, further movement is ignored, so the finger does not fight the cord's
            // return animation.
            if (touchNumber->isVisible()) return;
            // Positive while the finger is below where the drag began.
            const float d = startPoint.y - finger.y;
            // With the drag begun at y = 500, a finger at 440 gives d = 60 and puts the cord at
            // -210; at 390, d = 110 passes the limit of 100 and lights the lamp. A finger at or
            // above the start leaves the cord where it is.
            if (d > PULL_DISTANCE && number->getOpacity() == 0)
                lamp();
            else if (d > 0)
                cord->setPositionY(CORD_REST_Y - d);
            return;
        }
        case engine::ui::Widget::TouchEventType::ENDED:
            // A pull that was too short springs back at once; after lighting, the animation
            // started in lamp does this instead.
            if (!touchNumber->isVisible()) cord->setPositionY(CORD_REST_Y);
            return;
        case engine::ui::Widget::TouchEventType::CANCELED: return;
    }
}

void BedDrawerLamp6::lamp() {
    // Set first and without a fade, as it both opens the way to the number's close-up and marks
    // the lamp as lit.
    touchNumber->setVisible(true);
    blue->runAction(engine::FadeIn::create(BLUE_FADE));
    // MoveTo sets both axes, so the cord also ends at x = 0.
    cord->runAction(engine::MoveTo::create(CORD_RETURN, engine::Vec2(0.0f, CORD_REST_Y)));
    number->runAction(engine::FadeIn::create(NUMBER_FADE));
    auto* game = GameManager::getInstance();
    // The block lasts 1 s, as long as the number's fade-in, so the number is fully shown before
    // touches count again.
    game->beginIgnoringInteractionEvents(LIGHT_BLOCK);
    game->hiddenButtons(LIGHT_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PEN_KNOCK, 1.0f);
}
