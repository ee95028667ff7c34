/*
 * Moves a posing picture on by one step per shutter press. The pose is static and outlives the
 * layer, so init draws what an earlier visit left, while shoot() changes it after the shutter wait
 * and redraws.
 */
#include "chapters/day_town/Camera14.h"

#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

int Camera14::Pose = 0;

Camera14* Camera14::create() { return engine::finishCreate(new Camera14()); }

bool Camera14::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchWidget, "touch"}, {poses[0], "1"}, {poses[1], "2"}, {poses[2], "3"}})) return false;
    Camera14* self = this;
    setWidgetEvent(touchWidget, [self] { self->shoot(); });
    showPose(Pose);
    endCloseUp();
    return true;
}

void Camera14::loadLayer() { touchWidget->setVisible(!ProgressManager::isGot(ItemIds::DAY_AIR_PUMP_TIP)); }

void Camera14::showPose(int pose) {
    // Pose 0 matches no k and hides all three pictures; pose 2 shows only poses[1].
    for (int k = 1; k <= 3; ++k) poses[static_cast<size_t>(k - 1)]->setVisible(pose == k);
}

void Camera14::shoot() {
    auto* game = GameManager::getInstance();
    // The block covers the wait, so a second shutter press cannot overtake the first.
    game->beginIgnoringInteractionEvents(SHUTTER_TIME);
    game->hiddenButtons(SHUTTER_TIME);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CAMERA_1, 1.0f);
    Camera14* self = this;
    after(SHUTTER_TIME, [self] {
        // Wraps at POSES = 4: pose 2 becomes 3, and 3 becomes 4 % 4 = 0.
        Pose = (Pose + 1) % POSES;
        self->showPose(Pose);
    });
}
