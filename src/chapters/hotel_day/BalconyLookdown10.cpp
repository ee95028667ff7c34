/*
 * Pairs each tap area with a picture by number and lets a tap swap one for the other. No progress
 * is read or saved, so a new layer starts from the scene file's visibility.
 */
#include "chapters/hotel_day/BalconyLookdown10.h"

#include <string>

#include "engine/base/Create.h"
#include "framework/SoundManager.h"

BalconyLookdown10* BalconyLookdown10::create() { return engine::finishCreate(new BalconyLookdown10()); }

bool BalconyLookdown10::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    for (size_t i = 0; i < SPOTS; ++i) {
        // Names count from 1 and the arrays from 0: index 0 is obj_1 with touch_1, index 4 is
        // obj_5 with touch_5.
        std::string n = std::to_string(i + 1);
        pictures[i] = frontWidget("obj_" + n);
        spots[i] = frontWidget("touch_" + n);
        if (!pictures[i] || !spots[i]) return false;
        engine::ui::Widget* picture = pictures[i];
        engine::ui::Widget* spot = spots[i];
        setWidgetEvent(spot, [picture, spot] {
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::BTN_CUTE, SPOT_VOLUME);
            picture->setVisible(true);
            spot->setVisible(false);
        });
    }
    endCloseUp();
    return true;
}
