/*
 * Exchanges the empty cup for a full one when it is used on the water. canMix demands that the cup
 * is selected and the finger is on the touch spot; mix then swaps the items at once, with no
 * animation to wait for.
 */
#include "chapters/hotel_night/BathTab8.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

namespace {
constexpr float FILL_VOLUME = 0.5f;
}  // namespace

BathTab8* BathTab8::create() { return engine::finishCreate(new BathTab8()); }

bool BathTab8::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

bool BathTab8::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::EMPTY_CUP && isFingerOnTarget(touch);
}

void BathTab8::mix() {
    // The empty cup is used up at once: a second call in the same frame fills nothing more.
    if (ProgressManager::isUsed(ItemIds::EMPTY_CUP)) return;
    auto* items = ItemManager::getInstance();
    // Removal is what makes the check above stop a repeat, so no separate flag is needed here.
    items->removeItem(ItemIds::EMPTY_CUP);
    items->addItem(ItemIds::CUP_OF_WATER);
    auto* game = GameManager::getInstance();
    // Touches and buttons pause for the same 0.2 s, just after the swap.
    game->beginIgnoringInteractionEvents(FILL_BLOCK);
    game->hiddenButtons(FILL_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::FISHING_FINISH, FILL_VOLUME);
}
