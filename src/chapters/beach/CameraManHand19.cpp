/*
 * Exchanges the camera for the binoculars at the cameraman's hand: canMix() checks the chosen item
 * and the finger, and mix() fades the camera in and swaps the items at the end of the sequence.
 */
#include "chapters/beach/CameraManHand19.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

CameraManHand19* CameraManHand19::create() { return engine::finishCreate(new CameraManHand19()); }

bool CameraManHand19::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{camera, "camera"}, {touchSpot, "touch"}})) return false;
    setMixTapEvent(touchSpot);
    endCloseUp();
    return true;
}

// Opacity is used here and not visibility because mix() brings the camera in with a FadeIn, which
// would show nothing on a hidden widget.
void CameraManHand19::loadLayer() { camera->setOpacity(ProgressManager::isUsed(ItemIds::CAMERA) ? 255 : 0); }

bool CameraManHand19::canMix() {
    // The flag is tested here as well as in mix(), so the camera is refused while its exchange is
    // still running and the item has not yet left the bar.
    return !exchanging && ItemManager::getInstance()->getCurrentItemType() == ItemIds::CAMERA &&
           isFingerOnTarget(touchSpot);
}

void CameraManHand19::mix() {
    if (exchanging) return;
    exchanging = true;
    GameManager::getInstance()->beginIgnoringInteractionEvents(BLOCK_TIME);
    GameManager::getInstance()->hiddenButtons(BLOCK_TIME);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CAMERA_1, 1.0f, SHUTTER_DELAY);
    // The items change hands only after the fade and the wait, so the camera is seen in the hand
    // first.
    camera->runAction(engine::Sequence::create(engine::FadeIn::create(CAMERA_FADE), engine::DelayTime::create(EXCHANGE_WAIT),
                                               engine::CallFunc::create([] {
                                                   // The camera leaves first, so a full bar has a slot for the binoculars.
                                                   ItemManager::getInstance()->removeItem(ItemIds::CAMERA);
                                                   ItemManager::getInstance()->addItem(ItemIds::BEACH_BINOCULARS);
                                               })));
}
