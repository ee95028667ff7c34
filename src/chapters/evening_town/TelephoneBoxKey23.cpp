/*
 * Supplies a keyhole close-up with its layout, key and blocking time; the turning itself is left
 * to KeyholeCloseUp.
 */
#include "chapters/evening_town/TelephoneBoxKey23.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

TelephoneBoxKey23::TelephoneBoxKey23()
    : KeyholeCloseUp({.layerName = LAYER_NAME, .key = ItemIds::EVENING_PHONE_BOX_KEY, .block = TURN_BLOCK}) {}

TelephoneBoxKey23* TelephoneBoxKey23::create() { return engine::finishCreate(new TelephoneBoxKey23()); }
