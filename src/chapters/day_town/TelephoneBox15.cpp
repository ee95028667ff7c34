/*
 * Leads a tap either to the keyhole or to the open door, depending on whether the key was used
 * when the box was built. The first opening needs no tap: loadLayer sees the used key and calls
 * open after a delay. On later visits the opened condition is complete, so the box waits for a
 * tap.
 */
#include "chapters/day_town/TelephoneBox15.h"

#include "chapters/day_town/TelephoneBoxKey15.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

TelephoneBox15* TelephoneBox15::create() { return engine::finishCreate(new TelephoneBox15()); }

TelephoneBox15::~TelephoneBox15() { LayerDress::forgetTexture(openWidget); }

bool TelephoneBox15::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchWidget, "touch"}, {openWidget, "open"}, {manClose, "man_close"}, {manOpen, "man_open"},
                         {key, "key"}, {woman, "woman"}}))
        return false;
    // Decided by the key as it stands when the box is built.
    const bool keyUsed = ProgressManager::isUsed(ItemIds::DAY_PHONE_BOX_KEY);
    TelephoneBox15* self = this;
    setWidgetEvent(touchWidget, [self, keyUsed] {
        if (keyUsed) {
            self->open();
        } else {
            self->showNextLayer(TelephoneBoxKey15::create());
        }
    });
    endCloseUp();
    manClose->setVisible(keyUsed && !openWidget->isVisible());
    return true;
}

void TelephoneBox15::open() {
    openWidget->setVisible(true);
    touchWidget->setVisible(false);
    // Has to read manClose before the next line hides it: the man behind the shut door becomes the
    // man in the open one.
    manOpen->setVisible(manClose->isVisible());
    manClose->setVisible(false);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN, 1.0f);
}

void TelephoneBox15::loadLayer() {
    const bool keyUsed = ProgressManager::isUsed(ItemIds::DAY_PHONE_BOX_KEY);
    key->setVisible(!keyUsed);
    manOpen->setVisible(openWidget->isVisible() && keyUsed);
    woman->setVisible(ProgressManager::isComplete(ConditionIds::DAY_BUS_LEFT));
    // Three tests keep the automatic opening to one: the key is used, the opening is not yet
    // recorded, and none is already waiting.
    if (keyUsed && !ProgressManager::isComplete(ConditionIds::DAY_PHONE_BOX_OPENED) && !opening) {
        opening = true;
        TelephoneBox15* self = this;
        after(OPEN_DELAY, [self] {
            // Recorded when the delay ends, together with the door opening; until then the opening
            // flag holds off a second timer.
            ProgressManager::getInstance()->complateCondition(ConditionIds::DAY_PHONE_BOX_OPENED);
            self->open();
        });
    }
}
