/*
 * Runs the machine as one timed sequence: mix starts the lamps and the shot, the shot calls close,
 * and close fades over to showLanding, which puts the pug's close-up on top for a while. The
 * tennis ball is spent only at the landing, so a run that ends before it does not cost the ball.
 */
#include "chapters/beach/PitchingMachine18.h"

#include "chapters/beach/ParasolPug20.h"
#include "data/ItemIds.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

PitchingMachine18* PitchingMachine18::create() { return engine::finishCreate(new PitchingMachine18()); }

bool PitchingMachine18::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchWidget, "touch"}, {ball, "action"}, {lamps[0], "obj_1"}, {lamps[1], "obj_2"},
                         {lamps[2], "obj_3"}, {lamps[3], "obj_4"}}))
        return false;
    setMixTapEvent(touchWidget);
    endCloseUp();
    return true;
}

bool PitchingMachine18::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::TENNIS_BALL && isFingerOnTarget(touchWidget);
}

void PitchingMachine18::mix() {
    // The ball is still in the inventory while the machine runs, so this flag is what stops a
    // second drop.
    if (pitching) return;
    pitching = true;
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    PitchingMachine18* self = this;
    // The steps are queued up front: number k runs at k times LAMP_INTERVAL, the first without
    // delay, and each moves step on by one for the next.
    for (int k = 0; k < LAMP_STEPS; ++k) {
        after(LAMP_INTERVAL * static_cast<float>(k), [self] {
            self->action();
            self->step += 1.0f;
        });
    }
    engine::ui::Widget* shot = ball;
    ball->runAction(engine::Sequence::create(engine::DelayTime::create(SHOT_AT), engine::CallFunc::create([self, shot] {
        shot->setVisible(true);
        shot->runAction(engine::EaseIn::create(engine::ScaleTo::create(SHOT_GROW, SHOT_SCALE), EASE_RATE));
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::BOMB, BOMB_VOLUME);
        // Called as the ball starts to grow, so FADE_DELAY counts from the shot and not from the
        // end of the growth.
        self->close();
    })));
}

void PitchingMachine18::action() {
    for (int n = 1; n <= LAMPS; ++n) {
        // With step at 2 only lamps[2] is lit; once step reaches LAMPS none matches and all fade
        // out.
        const bool lit = static_cast<float>(n - 1) == step;
        lamps[static_cast<size_t>(n - 1)]->runAction(engine::FadeTo::create(LAMP_FADE, lit ? 255 : 0));
    }
}

void PitchingMachine18::close() {
    PitchingMachine18* self = this;
    after(FADE_DELAY, [self] {
        // The fade runs its callback later, so the reference keeps the layer alive until
        // showLanding has run.
        engine::RefPtr<PitchingMachine18> held(self);
        SceneManager::getInstance()->fade([held] { held->showLanding(); });
    });
}

void PitchingMachine18::showLanding() {
    GameScene* game = FrameworkCommon::runningGameScene();
    if (!game || game->getCurrentObjectLayer() != this) {
        engine::log("%s: no longer on top; the landing is not shown", LAYER_NAME);
        return;
    }
    // Made while the ball is not yet used: it still shows the pug on the parasol.
    engine::RefPtr<ObjectLayer> pug(ParasolPug20::create());
    game->addObjectLayer(pug.get());
    // Spent after the pug's layer is added, because ParasolPug20 hides the pug in loadLayer once
    // the ball counts as used.
    ItemManager::getInstance()->removeItem(ItemIds::TENNIS_BALL);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PUG, 1.0f, PUG_SOUND_DELAY);
    // The way back belongs to the play scene: the machine is hidden below the pug meanwhile.
    game->runAction(engine::Sequence::create(engine::DelayTime::create(PUG_SHOWN), engine::CallFunc::create([pug] {
        // The captured reference keeps the pug's layer valid for the comparison even if it has
        // left the scene by then.
        SceneManager::getInstance()->fade([pug] {
            if (GameScene* scene = FrameworkCommon::runningGameScene()) scene->removeObjectLayerIfTop(pug.get());
        });
    })));
}
