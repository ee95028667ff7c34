/*
 * Leads the player through three stages with one touch area: the lock, the closed door and the
 * floor. The key widget stands for the locked stage and the open widget for the open door, so
 * loadLayer has to refresh the key before tapBox can choose rightly. The first redraw after the
 * key is used also schedules the door's opening.
 */
#include "chapters/night_town/TelephoneBox3.h"

#include "chapters/night_town/TelephoneBoxFloor3.h"
#include "chapters/night_town/TelephoneBoxKey3.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

TelephoneBox3* TelephoneBox3::create() { return engine::finishCreate(new TelephoneBox3()); }

TelephoneBox3::~TelephoneBox3() { LayerDress::forgetTexture(openWidget); }

bool TelephoneBox3::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {openWidget, "open"}, {item, "item"}, {key, "key"}})) return false;
    TelephoneBox3* self = this;
    setWidgetEvent(touch, [self] { self->tapBox(); });
    endCloseUp();
    return true;
}

void TelephoneBox3::tapBox() {
    // The order matters: a visible key means still locked, so the lock comes first; then a closed
    // door opens, and only an open one leads to the floor.
    if (key->isVisible()) {
        showNextLayer(TelephoneBoxKey3::create());
    } else if (!openWidget->isVisible()) {
        open();
    } else {
        showNextLayer(TelephoneBoxFloor3::create());
    }
}

void TelephoneBox3::open() {
    openWidget->setVisible(true);
    item->setVisible(!ProgressManager::isGot(ItemIds::NET));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN, 1.0f);
}

void TelephoneBox3::loadLayer() {
    // Coming back from the floor with the net taken hides it here too; behind a closed door it is
    // never shown.
    item->setVisible(openWidget->isVisible() && !ProgressManager::isGot(ItemIds::NET));
    const bool keyUsed = ProgressManager::isUsed(ItemIds::NIGHT_PHONE_BOX_KEY);
    key->setVisible(!keyUsed);
    // Runs once in the game's progress: on later visits the condition is complete, and the door
    // waits for a tap instead of opening by itself after a second.
    if (keyUsed && !ProgressManager::isComplete(ConditionIds::NIGHT_PHONE_BOX_OPENED) && !unlocking) {
        unlocking = true;
        TelephoneBox3* self = this;
        after(UNLOCK_DELAY, [self] {
            ProgressManager::getInstance()->complateCondition(ConditionIds::NIGHT_PHONE_BOX_OPENED);
            self->open();
        });
    }
}
