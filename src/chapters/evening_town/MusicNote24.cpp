/*
 * Lays the written note on the stand. loadLayer() shows the paper if the note was used before, and
 * mix() gives the item up and fades the same paper in.
 */
#include "chapters/evening_town/MusicNote24.h"

#include "chapters/evening_town/BackView24.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"

MusicNote24* MusicNote24::create() { return engine::finishCreate(new MusicNote24()); }

bool MusicNote24::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{clean, "clean"}, {touch, "touch"}, {paper, "paper"}})) return false;
    setMixTapEvent(touch);
    endCloseUp();
    return true;
}

void MusicNote24::loadLayer() {
    paper->setOpacity(ProgressManager::isUsed(ItemIds::EVENING_MUSIC_NOTE) ? 255 : 0);
    clean->setVisible(!ProgressManager::isUsed(ItemIds::MOP_TIP));
}

bool MusicNote24::canMix() {
    // mix() does not ask about the pencil itself, so this test is what keeps an unwritten note
    // back.
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::EVENING_MUSIC_NOTE &&
           ProgressManager::isUsed(ItemIds::PENCIL) && isFingerOnTarget(touch);
}

void MusicNote24::mix() {
    if (ProgressManager::isUsed(ItemIds::EVENING_MUSIC_NOTE)) return;
    ItemManager::getInstance()->removeItem(ItemIds::EVENING_MUSIC_NOTE);
    // Input is held for 1 s, as long as the paper takes to fade in.
    backview24::blockFor(HAND_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PAPER, 1.0f);
    paper->runAction(engine::FadeIn::create(PAPER_FADE));
}
