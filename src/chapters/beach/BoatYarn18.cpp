/*
 * Cuts the line with the scissors and then leaves: mix() takes the item and plays the scissors'
 * sequence, whose last step hides the yarn and calls close().
 */
#include "chapters/beach/BoatYarn18.h"

#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

BoatYarn18* BoatYarn18::create() { return engine::finishCreate(new BoatYarn18()); }

bool BoatYarn18::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchWidget, "touch"}, {yarn, "yarn"}, {scissors, "scissors"}})) return false;
    setMixTapEvent(touchWidget);
    endCloseUp();
    return true;
}

bool BoatYarn18::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::BEACH_SCISSORS && isFingerOnTarget(touchWidget);
}

void BoatYarn18::mix() {
    // A second use while the sequence runs must not take the item or start the closing again.
    if (cutting) return;
    cutting = true;
    ItemManager::getInstance()->removeItem(ItemIds::BEACH_SCISSORS);
    auto* game = GameManager::getInstance();
    // The cut comes after 2 s and the fade 1 s later, so the 6 s block still holds for 3 s once
    // the fade is due.
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    BoatYarn18* self = this;
    scissors->runAction(engine::Sequence::create(engine::FadeIn::create(STEP), engine::DelayTime::create(STEP),
                                                 engine::CallFunc::create([self] {
                                                     // Hiding it changes this picture only; Boat18
                                                     // decides between line and box by the use of the
                                                     // scissors.
                                                     self->yarn->setVisible(false);
                                                     SoundManager::getInstance()->soundEffect(
                                                         SoundManager::fileName::SCISSORS, 1.0f);
                                                     self->close();
                                                 })));
}

void BoatYarn18::close() {
    // The sound is passed as a callback, so closeUnderFade() decides when it plays and it is not
    // heard at the cut.
    closeUnderFade(CLOSE_DELAY, [] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOWN_MAN, 1.0f);
    });
}
