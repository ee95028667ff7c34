/*
 * Shows one picture with two separate states, the note in place and the piano open, both read from
 * progress in loadLayer. A tap first tries to place the selected note through canMix and mix; if
 * that doesn't apply and the piano is still closed, it leads to PianoInput2.
 */
#include "chapters/night_town/Piano2.h"

#include "chapters/night_town/PianoInput2.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/ui/ImageView.h"
#include "framework/GameManager.h"
#include "framework/LayerDress.h"
#include "framework/SoundManager.h"

Piano2* Piano2::create() { return engine::finishCreate(new Piano2()); }

Piano2::~Piano2() {
    LayerDress::forgetChildTexture(open, "obj");
    LayerDress::forgetTexture(open);
}

bool Piano2::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touch, "touch"}, {note, "note"}, {open, "open"}})) return false;
    setWidgetEvent(touch, [this] { onTouch(); });
    endCloseUp();
    return true;
}

void Piano2::onTouch() {
    if (canMix()) {
        mix();
    } else if (!open->isVisible()) {
        showNextLayer(PianoInput2::create());
    }
}

bool Piano2::canMix() {
    return !placing && ItemManager::getInstance()->getCurrentItemType() == ItemIds::MUSIC_NOTE && isFingerOnTarget(touch);
}

void Piano2::mix() {
    if (placing || ItemManager::getInstance()->getCurrentItemType() != ItemIds::MUSIC_NOTE) return;
    // The note is removed from the items only when the fade and the half-second wait are over, so
    // it can still be the selected item meanwhile; this flag stops a second placement.
    placing = true;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PAPER, 1.0f);
    GameManager::getInstance()->beginIgnoringInteractionEvents(MIX_TIME);
    GameManager::getInstance()->hiddenButtons(MIX_TIME);
    note->runAction(engine::Sequence::create(engine::FadeIn::create(NOTE_FADE), engine::DelayTime::create(0.5f),
                                             engine::CallFunc::create([this] {
                                                 ItemManager::getInstance()->removeItem(ItemIds::MUSIC_NOTE);
                                                 // Cleared after removeItem, so the flag guards the
                                                 // note right up to its removal.
                                                 placing = false;
                                             })));
}

void Piano2::loadLayer() {
    note->setOpacity(ProgressManager::isUsed(ItemIds::MUSIC_NOTE) ? 255 : 0);
    open->setVisible(ProgressManager::isComplete(ConditionIds::PIANO_LOCK_SOLVED));
}
