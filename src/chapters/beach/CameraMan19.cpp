/*
 * Joins four tappable spots to their close-ups and redraws one widget, the camera, from progress.
 */
#include "chapters/beach/CameraMan19.h"

#include "chapters/beach/CameraManBag19.h"
#include "chapters/beach/CameraManHand19.h"
#include "chapters/beach/SandCastle19.h"
#include "chapters/beach/UkiwaFloor19.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"

CameraMan19* CameraMan19::create() { return engine::finishCreate(new CameraMan19()); }

bool CameraMan19::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets(
            {{camera, "camera"}, {cameraman, "cameraman"}, {ukiwa, "ukiwa"}, {sand, "sand"}, {bag, "bag"}}))
        return false;
    // Each target is given as a function, so this init() builds none of the four close-ups itself.
    setNextLayerEvent(cameraman, [] { return CameraManHand19::create(); });
    setNextLayerEvent(ukiwa, [] { return UkiwaFloor19::create(); });
    setNextLayerEvent(sand, [] { return SandCastle19::create(); });
    setNextLayerEvent(bag, [] { return CameraManBag19::create(); });
    endCloseUp();
    return true;
}

// The camera is only a picture without an event of its own; it appears once CameraManHand19 has
// taken the item.
void CameraMan19::loadLayer() { camera->setVisible(ProgressManager::isUsed(ItemIds::CAMERA)); }
