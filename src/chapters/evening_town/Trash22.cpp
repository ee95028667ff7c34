/*
 * Describes a container with a banana to the shared initContainer, then moves the front node to a
 * fixed height on tablets. The move comes after initContainer has succeeded, and replaces the
 * node's y rather than adding to it.
 */
#include "chapters/evening_town/Trash22.h"

#include "app/NativeLauncher.h"
#include "data/ItemIds.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

Trash22* Trash22::create() { return engine::finishCreate(new Trash22()); }

bool Trash22::init() {
    if (!initContainer(LAYER_NAME,
                       {.item = ItemIds::EVENING_BANANA,
                        .openSound = SoundManager::fileName::DOOR_OPEN_LIGHT,
                        .itemNode = "banana",
                        .itemInside = false}))
        return false;
    if (NativeLauncher::isTablet()) front()->setPositionY(TABLET_Y);
    return true;
}
