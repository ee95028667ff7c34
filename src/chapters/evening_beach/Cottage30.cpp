#include "chapters/evening_beach/Cottage30.h"

#include "chapters/evening_beach/CottageInput30.h"
#include "engine/base/Create.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

Cottage30* Cottage30::create() { return engine::finishCreate(new Cottage30()); }

Cottage30::~Cottage30() { LayerDress::forgetTexture(openWidget); }

bool Cottage30::init() {
    return initContainer(LAYER_NAME, Container::locked(SCOOP, LOCK_CONDITION, OPENED_CONDITION,
                                                       [] { return CottageInput30::create(); },
                                                       SoundManager::fileName::DOOR_OPEN));
}
