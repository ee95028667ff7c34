#include "chapters/evening_town/TelephoneBoxKey23.h"

#include "data/ItemIds.h"
#include "engine/base/Create.h"

TelephoneBoxKey23::TelephoneBoxKey23() : KeyholeCloseUp({LAYER_NAME, ItemIds::PHONE_BOX_KEY, TURN_BLOCK}) {}

TelephoneBoxKey23* TelephoneBoxKey23::create() { return engine::finishCreate(new TelephoneBoxKey23()); }
