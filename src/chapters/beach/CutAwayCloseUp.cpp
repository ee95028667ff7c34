/*
 * Runs the shared ending: cutAway() latches and plays the picture, and its sequence then calls
 * close().
 */
#include "chapters/beach/CutAwayCloseUp.h"

#include "engine/actions/Actions.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

bool CutAwayCloseUp::cutAway() {
    if (cutting) return false;
    cutting = true;
    auto* game = GameManager::getInstance();
    // The picture takes 2 s (1 s fade, 1 s hold), which leaves 3 s of the block for the black
    // fade.
    game->beginIgnoringInteractionEvents(CUT_BLOCK);
    game->hiddenButtons(CUT_BLOCK);
    CutAwayCloseUp* self = this;
    action->runAction(engine::Sequence::create(engine::FadeIn::create(ACTION_FADE), engine::DelayTime::create(ACTION_HOLD),
                                               engine::CallFunc::create([self] { self->close(); })));
    return true;
}

void CutAwayCloseUp::close() {
    // Copied so that the callback needs no pointer to the layer.
    const char* sound = closingSound;
    closeUnderFade(0.0f, [sound] {
        SoundManager* sounds = SoundManager::getInstance();
        sounds->soundEffect(sound, 1.0f);
        sounds->soundEffect(SoundManager::fileName::DOWN_MAN, 1.0f, DOWN_MAN_DELAY);
    });
}
