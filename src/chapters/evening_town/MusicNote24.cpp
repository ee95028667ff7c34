#include "chapters/evening_town/MusicNote24.h"

#include "chapters/evening_town/BackView24.h"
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
    paper->setOpacity(ProgressManager::isUsed(MUSIC_NOTE) ? 255 : 0);
    clean->setVisible(!ProgressManager::isUsed(MOP_TIP));
}

bool MusicNote24::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == MUSIC_NOTE && ProgressManager::isUsed(PENCIL) &&
           isFingerOnTarget(touch);
}

void MusicNote24::mix() {
    if (ProgressManager::isUsed(MUSIC_NOTE)) return;
    ItemManager::getInstance()->removeItem(MUSIC_NOTE);
    backview24::blockFor(HAND_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PAPER, 1.0f);
    paper->runAction(engine::FadeIn::create(PAPER_FADE));
}
