/*
 * Runs the trap in two stages, with the door's opacity as the state between them: 255 is shut, 0
 * is open. canMix checks the selected item against that state and the sweet potato, then mix picks
 * openTrap or bait. loadLayer rebuilds the same opacities from the used items, so a later visit
 * continues at the right stage.
 */
#include "chapters/day_town/Trap16.h"

#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

Trap16* Trap16::create() { return engine::finishCreate(new Trap16()); }

bool Trap16::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchWidget, "touch"}, {door, "close"}, {action, "action"}, {steak, "steak"}, {imo, "imo"},
                         {bicycle, "biycle"}}))
        return false;
    setItemEvent(ItemIds::SWEET_POTATO, imo);
    setMixTapEvent(touchWidget);
    endCloseUp();
    return true;
}

void Trap16::loadLayer() {
    // Opacity rather than visibility, because canMix and mix read it to tell a shut door from an
    // open one.
    door->setOpacity(ProgressManager::isUsed(ItemIds::SPANNER) ? 0 : 255);
    steak->setOpacity(ProgressManager::isUsed(ItemIds::STEAK) ? 255 : 0);
    bicycle->setVisible(!ProgressManager::isUsed(ItemIds::SADDLE));
}

bool Trap16::canMix() {
    const ItemManager::ItemType selected = ItemManager::getInstance()->getCurrentItemType();
        // The sweet potato must be off the ground first; its picture fades when taken but stays
    // visible until the next redraw, so the got flag says it.
    if (selected == ItemIds::SPANNER)
        return isFingerOnTarget(touchWidget) && ProgressManager::isGot(ItemIds::SWEET_POTATO);
    // Refused until the door has gone, so the steak cannot be placed while the opening still
    // plays.
    if (selected == ItemIds::STEAK) return isFingerOnTarget(touchWidget) && door->getOpacity() == 0;
    return false;
}

void Trap16::mix() {
    // canMix lets the steak through only at opacity 0, so a door at 255 means the spanner.
    if (door->getOpacity() == 255) {
        openTrap();
    } else {
        bait();
    }
}

void Trap16::openTrap() {
    // Used up at once: a second drop while the door is still drawn does nothing.
    if (ProgressManager::isUsed(ItemIds::SPANNER)) return;
    ItemManager::getInstance()->removeItem(ItemIds::SPANNER);
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(OPEN_BLOCK);
    game->hiddenButtons(OPEN_BLOCK);
    auto* sound = SoundManager::getInstance();
    sound->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    // Fade in, hold and fade out take 1 s each, 3 s in all, which matches OPEN_BLOCK.
    action->runAction(engine::Sequence::create(engine::FadeIn::create(ACTION_FADE), engine::DelayTime::create(ACTION_HOLD),
                                               engine::FadeOut::create(ACTION_FADE)));
    // The zero-length fade drops the door to opacity 0 in one step at 2 s, as the action picture
    // starts to fade out; the sound below has the same delay.
    door->runAction(engine::Sequence::create(engine::DelayTime::create(DOOR_GONE), engine::FadeOut::create(0.0f)));
    sound->soundEffect(SoundManager::fileName::OPEN_RANGE, 1.0f, DOOR_GONE);
    sound->soundEffect(SoundManager::fileName::WATER_CLOSE, 1.0f, WATER_DELAY);
}

void Trap16::bait() {
    if (ProgressManager::isUsed(ItemIds::STEAK)) return;
    ItemManager::getInstance()->removeItem(ItemIds::STEAK);
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(BAIT_BLOCK);
    game->hiddenButtons(BAIT_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    // The 1 s fade fills the 1 s of BAIT_BLOCK.
    steak->runAction(engine::FadeIn::create(STEAK_FADE));
}
