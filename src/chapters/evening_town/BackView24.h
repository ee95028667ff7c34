#pragma once
// What the close-ups of the evening town's back wall (view 24) share.

#include "framework/GameManager.h"

namespace backview24 {

// Input blocked and the buttons hidden for the length of an animation.
inline void blockFor(float seconds) {
    GameManager* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(seconds);
    game->hiddenButtons(seconds);
}

}  // namespace backview24
