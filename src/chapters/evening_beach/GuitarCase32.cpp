/*
 * Describes the container to the shared set-up in one block: the item inside, the conditions for
 * solved and opened, a factory for the lock and the opening sound. The only behaviour added here
 * is the clean-up of the open picture's texture on destruction.
 */
#include "chapters/evening_beach/GuitarCase32.h"

#include "chapters/evening_beach/GuitarCaseInput32.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "engine/io/TextureCache.h"
#include "engine/ui/ImageView.h"
#include "framework/SoundManager.h"

GuitarCase32* GuitarCase32::create() { return engine::finishCreate(new GuitarCase32()); }

GuitarCase32::~GuitarCase32() {
    // The cast gives null for a null openWidget as well as for a widget that is not an ImageView,
    // so one test covers both.
    auto* picture = dynamic_cast<engine::ui::ImageView*>(openWidget);
    if (picture && !picture->getRenderFile().empty())
        engine::TextureCache::getInstance().removeTextureForKey(picture->getRenderFile());
}

bool GuitarCase32::init() {
    return initContainer(LAYER_NAME,
                         {.item = ItemIds::ICE_DISHER,
                          .lockCondition = ConditionIds::EVENING_GUITAR_CASE_LOCK_SOLVED,
                          .openedCondition = ConditionIds::EVENING_GUITAR_CASE_OPENED,
                          .createLock = [] { return GuitarCaseInput32::create(); },
                          .openSound = SoundManager::fileName::DOOR_OPEN_LIGHT});
}
