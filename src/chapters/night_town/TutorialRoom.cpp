#include "chapters/night_town/TutorialRoom.h"

#include "data/ProgressManager.h"
#include "engine/base/Create.h"

TutorialRoom* TutorialRoom::create() { return engine::finishCreate(new TutorialRoom()); }

bool TutorialRoom::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, 640, 736))) return false;
    // A tutorial is always a new game, whoever builds the room.
    ProgressManager::getInstance()->resetAllData();
    if (!loadViews(LAYER_NAME, {"front", "right"}, true)) return false;
    loadLayer();
    return true;
}
