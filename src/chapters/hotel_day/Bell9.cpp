/*
 * Lets the player ring the bell once and then leads out of the close-up. A tap runs ring(), which
 * plays the press, blocks input, records the condition and after a delay starts a fade whose
 * callback is close(). The condition is both the result and the guard: it stops a second ring and
 * hides the touch spot the next time loadLayer() runs.
 */
#include "chapters/hotel_day/Bell9.h"

#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

Bell9* Bell9::create() { return engine::finishCreate(new Bell9()); }

bool Bell9::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    touchWidget = frontWidget("touch");
    push = frontWidget("push");
    woman = frontWidget("woman");
    if (!touchWidget || !push || !woman) return false;
    Bell9* self = this;
    setWidgetEvent(touchWidget, [self] { self->ring(); });
    endCloseUp();
    return true;
}

void Bell9::loadLayer() {
    // The woman shows only between two events: from the clock being solved until the inflated ring
    // is used.
    woman->setVisible(!ProgressManager::isUsed(ItemIds::INFLATED_SWIM_RING) &&
                      ProgressManager::isComplete(ConditionIds::CLOCK_SOLVED));
    touchWidget->setVisible(!ProgressManager::isComplete(ConditionIds::HOTEL_BELL_RUNG));
}

void Bell9::ring() {
    // Rung once: a second tap in the same frame finds the waiter called.
    if (ProgressManager::isComplete(ConditionIds::HOTEL_BELL_RUNG)) return;
    // Fade in, hold and fade out take 0.2 seconds each, so the press is over after 0.6, before the
    // black fade starts at 1.0.
    push->runAction(engine::Sequence::create(engine::FadeIn::create(PUSH_FADE), engine::DelayTime::create(PUSH_FADE),
                                             engine::FadeOut::create(PUSH_FADE)));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CALL_BELL, 1.0f, RING_DELAY);
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(RING_BLOCK);
    game->hiddenButtons(RING_BLOCK);
    ProgressManager::getInstance()->complateCondition(ConditionIds::HOTEL_BELL_RUNG);
    // The counted reference keeps the bell alive through the delay and the fade, even if its layer
    // is removed meanwhile.
    engine::RefPtr<Bell9> self(this);
    after(FADE_DELAY, [self] { SceneManager::getInstance()->fade([self] { self->close(); }); });
}

void Bell9::close() {
    GameScene* game = FrameworkCommon::runningGameScene();
    // This runs a second or more after the tap. If another layer is on top by then, removing two
    // would take the wrong ones.
    if (!game || game->getCurrentObjectLayer() != this) return;
    game->removeObjectLayer(2);
}
