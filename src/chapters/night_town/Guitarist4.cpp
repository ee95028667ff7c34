/*
 * Gathers the corner's close-ups and shows the state of its puzzles. init() wires the taps,
 * loadLayer() sets every widget from saved progress and starts the two one-time reveals, and
 * tapCase() picks the layer that fits the case's present stage. The widgets' visibility and
 * opacity double as state, so a change to how they are shown also changes what a tap does.
 */
#include "chapters/night_town/Guitarist4.h"

#include "chapters/night_town/Amp4.h"
#include "chapters/night_town/GuitarCaseOpen.h"
#include "chapters/night_town/GuitaristChair4.h"
#include "chapters/night_town/WhiteBoxInput4.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/SoundManager.h"
#include "minigames/EffectorGame.h"

Guitarist4* Guitarist4::create() { return engine::finishCreate(new Guitarist4()); }

void Guitarist4::update(float) {}
void Guitarist4::mix() {}
bool Guitarist4::canMix() { return false; }

bool Guitarist4::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{amp, "amp"}, {guitarist, "guitarist"}, {cork, "cork"}, {item, "item"}, {chair, "chair"},
                         {box, "box"}, {openWidget, "open"}, {connect, "connect"}}))
        return false;
    Guitarist4* self = this;
    setWidgetEvent(chair, [self] { self->showNextLayer(GuitaristChair4::create()); });
    setWidgetEvent(box, [self] { self->tapCase(); });
    setWidgetEvent(amp, [self] { self->showNextLayer(Amp4::create()); });
    endCloseUp();
    return true;
}

void Guitarist4::loadLayer() {
    // Read before the condition is recorded below. On the first visit after the game is solved it
    // is false, so the guitarist starts at opacity 0 and can fade in; on later visits he is opaque
    // at once.
    const bool shown = ProgressManager::isComplete(ConditionIds::GUITARIST_BACK);
    guitarist->setOpacity(shown ? 255 : 0);
    item->setOpacity(shown && !ProgressManager::isGot(ItemIds::BRUSH) ? 255 : 0);
    cork->setVisible(!ProgressManager::isGot(ItemIds::CORKSCREW));
    chair->setVisible(ProgressManager::isComplete(ConditionIds::EFFECTOR_GAME_SOLVED));
    // On the first visit after the lock is solved this still hides the open case, since its
    // condition is recorded further down; open() shows it after 1 s.
    openWidget->setVisible(ProgressManager::isComplete(ConditionIds::WHITE_GUITAR_CASE_OPENED));
    connect->setVisible(ProgressManager::isUsed(ItemIds::EFFECTOR));

    // Each reveal records its condition before its animation, so it plays once.
    if (ProgressManager::isComplete(ConditionIds::EFFECTOR_GAME_SOLVED) && !shown) {
        ProgressManager::getInstance()->complateCondition(ConditionIds::GUITARIST_BACK);
        engine::Node* figure = guitarist;
        engine::Node* brush = item;
        // The guitarist and brush start to fade in at 2 s and are fully shown at 3 s. The chair is
        // already visible during that wait.
        runAction(engine::Sequence::create(engine::DelayTime::create(REVEAL_DELAY), engine::CallFunc::create([figure, brush] {
            figure->runAction(engine::FadeIn::create(REVEAL_FADE));
            // Taken in the chair close-up during the wait, the brush stays away.
            if (!ProgressManager::isGot(ItemIds::BRUSH)) brush->runAction(engine::FadeIn::create(REVEAL_FADE));
        })));
    }
    if (ProgressManager::isComplete(ConditionIds::WHITE_GUITAR_CASE_LOCK_SOLVED) &&
        !ProgressManager::isComplete(ConditionIds::WHITE_GUITAR_CASE_OPENED)) {
        ProgressManager::getInstance()->complateCondition(ConditionIds::WHITE_GUITAR_CASE_OPENED);
        Guitarist4* self = this;
        runAction(engine::Sequence::create(engine::DelayTime::create(OPEN_DELAY),
                                           engine::CallFunc::create([self] { self->open(); })));
    }
}

void Guitarist4::open() {
    // Read again, since this runs a second after loadLayer() set the same widget.
    connect->setVisible(ProgressManager::isUsed(ItemIds::EFFECTOR));
    openWidget->setVisible(true);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, 1.0f);
}

// Three stages: an unsolved lock opens the digit input, an open case without the effector opens
// the socket, and one with it plugged in opens the game.
void Guitarist4::tapCase() {
    if (!ProgressManager::isComplete(ConditionIds::WHITE_GUITAR_CASE_LOCK_SOLVED)) {
        showNextLayer(WhiteBoxInput4::create());
        return;
    }
    // Ignores taps in the second between solving the lock and open(), and from the moment the
    // guitarist begins to appear, when the game is already solved.
    if (!openWidget->isVisible() || guitarist->getOpacity() != 0) return;
    if (!connect->isVisible())
        showNextLayer(GuitarCaseOpen::create());
    else
        showNextLayer(EffectorGame::create());
}
