/*
 * Runs a hold-to-tint puzzle in which the colour of the chair's body is itself the progress. A
 * press starts the tint, update watches for the final colour, and action then records the
 * condition and swaps the pictures under a fade. The flags armed and done decide what the end of a
 * touch means: spring back, nothing yet, or show the pencil.
 */
#include "chapters/evening_beach/BeachChair29.h"

#include "chapters/evening_beach/BeachChairPencil29.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "framework/GameManager.h"
#include "framework/LayerDress.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

BeachChair29* BeachChair29::create() { return engine::finishCreate(new BeachChair29()); }

BeachChair29::~BeachChair29() { LayerDress::forgetTexture(open); }

bool BeachChair29::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{item, "item"}, {mermaid, "mermaid"}, {open, "open"}, {body, "body"}, {touch, "touch"}}))
        return false;
    // The hold needs the touch's beginning and end, not only a tap.
    BeachChair29* self = this;
    touch->addTouchEventListener(
        [self](engine::Ref*, engine::ui::Widget::TouchEventType type) { self->press(type); });
    scheduleUpdate();
    endCloseUp();
    return true;
}

void BeachChair29::loadLayer() {
    // Everything here follows the saved condition, so a solved chair comes back with the hold
    // disarmed and the tap on the pencil ready.
    const bool solved = ProgressManager::isComplete(ConditionIds::BEACH_CHAIR_TINTED);
    item->setVisible(solved && !ProgressManager::isGot(ItemIds::PENCIL_BROKEN));
    mermaid->setVisible(!solved);
    body->setVisible(!solved);
    armed = !solved;
    done = solved;
}

void BeachChair29::press(engine::ui::Widget::TouchEventType type) {
    switch (type) {
        case engine::ui::Widget::TouchEventType::BEGAN:
            if (!armed) return;
            open->setVisible(false);
            // An ease-out with rate 1 is linear, so the colour changes evenly over the 3 s.
            body->runAction(engine::EaseOut::create(engine::TintTo::create(TINT_TIME, BROWN), TINT_RATE));
            return;
        case engine::ui::Widget::TouchEventType::ENDED:
        case engine::ui::Widget::TouchEventType::CANCELED:
            if (armed) {
                // Let go too early: the chair springs back.
                SoundManager::getInstance()->soundEffect(SoundManager::fileName::CUSHION, CUSHION_VOLUME);
                open->setVisible(true);
                // The tint has to stop before the colour is reset, or its next step would paint
                // over the white.
                body->stopAllActions();
                body->setColor(engine::Color3B::WHITE);
            } else if (done) {
                showNextLayer(BeachChairPencil29::create());
            } else {
                // The end of the touch that tinted the chair; the next tap shows the pencil.
                done = true;
            }
            return;
        case engine::ui::Widget::TouchEventType::MOVED: return;
    }
}

// All three channels must match exactly: 145, 92, 20 still waits. On a match armed drops first, so
// lifting the finger no longer springs the chair back.
void BeachChair29::update(float) {
    const engine::Color3B colour = body->getColor();
    if (colour.r != BROWN.r || colour.g != BROWN.g || colour.b != BROWN.b) return;
    armed = false;
    GameManager* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(REVEAL_BLOCK);
    game->hiddenButtons(REVEAL_BLOCK);
    // Without this the colour would match again on the next frame and start a second reveal.
    unscheduleUpdate();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BONFIRE, 1.0f);
    after(REVEAL_DELAY, [self = this] { self->action(); });
}

void BeachChair29::action() {
    // The counted reference keeps the close-up alive until the fade has run its callback.
    engine::RefPtr<BeachChair29> self(this);
    SceneManager::getInstance()->fade(
        [self] {
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOWN_MAN, 1.0f);
            ProgressManager::getInstance()->complateCondition(ConditionIds::BEACH_CHAIR_TINTED);
            // The pictures are switched by hand to the state loadLayer would give for a solved
            // chair whose pencil is not yet taken.
            self->body->setVisible(false);
            self->mermaid->setVisible(false);
            self->open->setVisible(false);
            self->item->setVisible(true);
        },
        REVEAL_FADE);
}
