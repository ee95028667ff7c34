/*
 * Runs a telephone box through its stages: locked, shut, open with the woman, open without her.
 * Saved progress tells whether the key and the scissors were used, but the door's state lives only
 * in openWidget's visibility. tapBox chooses the next step from the widgets shown, so loadLayer
 * and open have to keep them consistent.
 */
#include "chapters/evening_town/TelephoneBox23.h"

#include "chapters/evening_town/TelephoneBoxKey23.h"
#include "chapters/evening_town/TelephoneCall23.h"
#include "chapters/evening_town/TelephoneFloor23.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

TelephoneBox23* TelephoneBox23::create() { return engine::finishCreate(new TelephoneBox23()); }

TelephoneBox23::~TelephoneBox23() { LayerDress::forgetTexture(openWidget); }

bool TelephoneBox23::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchWidget, "touch"},
                         {woman_close, "woman_close"},
                         {openWidget, "open"},
                         {woman_open, "woman_open"},
                         {key, "key"},
                         {item, "item"}}))
        return false;
    TelephoneBox23* self = this;
    setWidgetEvent(touchWidget, [self] { self->tapBox(); });
    endCloseUp();
    return true;
}

// The order of the tests matters: the lock comes first, then the shut door, and only an open door
// asks about the woman. With key and scissors used, the first tap opens the door and the next
// shows the floor.
void TelephoneBox23::tapBox() {
    if (key->isVisible()) {
        showNextLayer(TelephoneBoxKey23::create());
    } else if (!openWidget->isVisible()) {
        open();
    } else if (!woman_open->isVisible()) {
        showNextLayer(TelephoneFloor23::create());
    } else {
        showNextLayer(TelephoneCall23::create());
    }
}

void TelephoneBox23::open() {
    openWidget->setVisible(true);
    woman_open->setVisible(!ProgressManager::isUsed(ItemIds::EVENING_SCISSORS));
    woman_close->setVisible(false);
    item->setVisible(ProgressManager::isUsed(ItemIds::EVENING_SCISSORS) &&
                     !ProgressManager::isGot(ItemIds::EVENING_CUTTER));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN, 1.0f);
}

void TelephoneBox23::loadLayer() {
    using P = ProgressManager;
    const bool scissorsUsed = P::isUsed(ItemIds::EVENING_SCISSORS);
    const bool keyUsed = P::isUsed(ItemIds::EVENING_PHONE_BOX_KEY);
    // openWidget is read here but not set, so a redraw after a close-up keeps an open door open.
    woman_close->setVisible(!scissorsUsed && !openWidget->isVisible());
    key->setVisible(!keyUsed);
    woman_open->setVisible(!scissorsUsed && openWidget->isVisible());
    item->setVisible(openWidget->isVisible() && scissorsUsed && !P::isGot(ItemIds::EVENING_CUTTER));
    // Runs by itself once, right after the key; when the condition is already complete, the door
    // waits for a tap in tapBox.
    if (keyUsed && !P::isComplete(ConditionIds::EVENING_PHONE_BOX_OPENED) && !opening) {
        opening = true;
        TelephoneBox23* self = this;
        after(OPEN_DELAY, [self] {
            // Recorded when the delay ends, not when it starts, so the condition and the open door
            // come together.
            ProgressManager::getInstance()->complateCondition(ConditionIds::EVENING_PHONE_BOX_OPENED);
            self->open();
        });
    }
}
