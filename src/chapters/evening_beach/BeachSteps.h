#pragma once
// Small steps the evening beach's close-ups share.

#include <string>

#include "data/ItemManager.h"
#include "data/SentenceManager.h"
#include "framework/FrameLayer.h"
#include "framework/GameManager.h"

namespace beachsteps {

constexpr int FULL_INVENTORY = 14;
constexpr SentenceManager::SentenceType INVENTORY_FULL_SENTENCE = 4;

// Input and the header and footer blocked together for an animation's length.
inline void blockAll(float seconds) {
    GameManager::getInstance()->beginIgnoringInteractionEvents(seconds);
    GameManager::getInstance()->hiddenButtons(seconds);
}

// With a full bar, the warning dialog and true: an item given outside a pick-up would be lost.
inline bool warnIfFull() {
    if (ItemManager::getInstance()->getCurrentItemCount() < FULL_INVENTORY) return false;
    std::string text = SentenceManager::getInstance()->getSentence(INVENTORY_FULL_SENTENCE);
    if (FrameLayer* dialog = FrameLayer::createWithText(FrameLayer::ONE_BUTTON, text, FrameLayer::fileName::WARNING))
        dialog->show();
    return true;
}

}  // namespace beachsteps
