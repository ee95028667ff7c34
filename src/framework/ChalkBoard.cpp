/*
 * Plays the two steps of a blackboard: the cleaner wipes off the old face, then the chalk brings
 * up new writing. Which items have been used decides both what loadLayer shows and what canMix
 * accepts, so a reopened board matches the progress. mix starts one animation and sets busy, which
 * turns away further uses until that animation's end step has run.
 */
#include "framework/ChalkBoard.h"

#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

bool ChalkBoard::beginBoard() {
    if (!beginCloseUp(board.layerName)) return false;
    if (!requireWidgets(
            {{oldFace, "close"}, {writing, "open"}, {touch, "touch"}, {cleaner, "cleaner"}, {chalk, "chalk"}}))
        return false;
    setMixTapEvent(touch);
    return true;
}

void ChalkBoard::loadLayer() {
    // Gives three looks: with neither item used only the old face shows, with the cleaner used the
    // board is blank, and with both used only the writing shows.
    writing->setOpacity(ProgressManager::isUsed(board.chalkItem) ? 255 : 0);
    oldFace->setOpacity(ProgressManager::isUsed(board.cleanerItem) ? 0 : 255);
}

bool ChalkBoard::canMix() {
    if (!isFingerOnTarget(touch)) return false;
    const int item = ItemManager::getInstance()->getCurrentItemType();
    // The chalk counts only after the cleaner has been used, so nothing is written over the old
    // face.
    return item == board.cleanerItem || (item == board.chalkItem && ProgressManager::isUsed(board.cleanerItem));
}

void ChalkBoard::mix() {
    if (busy) return;
    // The item chosen now is the one used up, whatever is selected by the time the use ends.
    const int item = ItemManager::getInstance()->getCurrentItemType();
    // Repeats only the item check from canMix. It comes before busy is set, since no animation
    // would follow to clear the flag.
    if (item != board.cleanerItem && item != board.chalkItem) return;
    busy = true;
    auto* game = GameManager::getInstance();
    if (item == board.chalkItem) {
        write();
        // The writing blocks input and hides the buttons for a set time, whereas the wipe does
        // both with no time given and undoes them in its own last step.
        game->beginIgnoringInteractionEvents(board.writeBlock);
        game->hiddenButtons(board.writeBlock);
    } else {
        wipe();
        game->beginIgnoringInteractionEvents();
        game->hiddenButtons();
    }
    ItemManager::getInstance()->removeItem(item);
}

void ChalkBoard::wipe() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::ERASER, 1.0f, SOUND_DELAY);
    // The face starts to fade at 2 seconds, just as the strokes below begin, and is gone at 5.
    oldFace->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::FadeOut::create(3.0f)));
    ChalkBoard* self = this;
    // Each stroke goes out and back in 0.6 seconds, so the cleaner ends where it started. The
    // final callback is what returns input and buttons and clears busy; if this sequence were cut
    // short, all three would stay as they are.
    cleaner->runAction(engine::Sequence::create(
        engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f),
        engine::Repeat::create(engine::Sequence::create(engine::MoveBy::create(0.3f, engine::Vec2(160, 30)),
                                                        engine::MoveBy::create(0.3f, engine::Vec2(-160, -30))),
                               WIPES),
        engine::DelayTime::create(0.5f), engine::FadeOut::create(1.0f), engine::CallFunc::create([self] {
            GameManager::getInstance()->endIgnoringInteractionEvents();
            GameManager::getInstance()->showButtons();
            self->busy = false;
        })));
}

void ChalkBoard::write() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CHALK, 1.0f, SOUND_DELAY);
    // The writing appears from second 3 to second 6, starting one second after the chalk sets off
    // sideways.
    writing->runAction(engine::Sequence::create(engine::DelayTime::create(3.0f), engine::FadeIn::create(3.0f)));
    chalk->runAction(engine::Sequence::create(engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f),
                                              engine::MoveBy::create(3.0f, engine::Vec2(160, 0))));
    ChalkBoard* self = this;
    // Runs together with the sequence above: the bobbing starts at 2 seconds, along with the 160
    // point move to the right. Each bob returns to its height, so only the sideways shift remains.
    // This sequence carries the end step, so afterWriting waits for the chalk's fade-out, not for
    // the writing's fade-in.
    chalk->runAction(engine::Sequence::create(
        engine::FadeIn::create(2.0f),
        engine::Repeat::create(engine::Sequence::create(engine::MoveBy::create(0.3f, engine::Vec2(0, 30)),
                                                        engine::MoveBy::create(0.3f, engine::Vec2(0, -30))),
                               BOBS),
        engine::DelayTime::create(0.5f), engine::FadeOut::create(board.chalkFadeOut),
        engine::CallFunc::create([self] { self->afterWriting(); })));
}
