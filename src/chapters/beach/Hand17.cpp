/*
 * Puts the ring on the hand and runs the chapter's ending as a chain of timed steps. mix() spends
 * the ring and calls playEnding(), whose sequence leads to escape(), which zooms in and darkens
 * the screen, and then to ending(). That last step goes to the clear scene, either directly or
 * after showMovie(). Each step starts from the callback of the one before, so the order rests on
 * the action sequences.
 */
#include "chapters/beach/Hand17.h"

#include "app/NativeLauncher.h"
#include "data/ItemIds.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "framework/Animator.h"
#include "framework/BaseLayer.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"

Hand17* Hand17::create() { return engine::finishCreate(new Hand17()); }

bool Hand17::init() {
    if (!beginCloseUp(LAYER_NAME)) return false;
    if (!requireWidgets({{touchWidget, "touch"}, {ring, "ring"}})) return false;
    setMixTapEvent(touchWidget);
    endCloseUp();
    return true;
}

bool Hand17::canMix() {
    return ItemManager::getInstance()->getCurrentItemType() == ItemIds::RING && isFingerOnTarget(touchWidget);
}

void Hand17::mix() {
    // `ended` covers a repeat within this layer, while the ring's used state covers a layer
    // created later.
    if (ended || ProgressManager::isUsed(ItemIds::RING)) return;
    ItemManager::getInstance()->removeItem(ItemIds::RING);
    playEnding();
}

void Hand17::playEnding() {
    if (ended) return;
    // Latched here as well as tested in mix(), so a direct second call cannot start another chain.
    ended = true;
    auto* game = GameManager::getInstance();
    game->beginIgnoringInteractionEvents(BLOCK);
    game->hiddenButtons(BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    Hand17* self = this;
    ring->runAction(engine::Sequence::create(engine::FadeIn::create(RING_FADE), engine::DelayTime::create(RING_HOLD),
                                             engine::CallFunc::create([self] { self->escape(); })));
}

void Hand17::escape() {
    // The zoom runs on the view while the overlay darkens above it; neither waits for the other.
    front()->runAction(engine::EaseIn::create(engine::ScaleTo::create(ZOOM_TIME, ZOOM_SCALE), ZOOM_RATE));
    overlay = BaseLayer::create(engine::Color4B::WHITE);
    if (overlay) {
        // Made transparent before it joins the scene, so FadeIn starts from nothing and the screen
        // does not jump to black.
        overlay->setOpacity(0);
        overlay->setColor(engine::Color3B::BLACK);
    }
    SoundManager::getInstance()->stopMusic(MUSIC_FADE);
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();
    GameScene* game = FrameworkCommon::runningGameScene();
    if (game) game->hiddenButtons();
    if (!overlay) return;
    // Added to the scene and not to this layer, so the zoom of the view does not scale it.
    if (game) game->addChild(overlay, 0);
    Hand17* self = this;
    overlay->runAction(engine::Sequence::create(engine::FadeIn::create(DARKEN), engine::DelayTime::create(DARK_HOLD),
                                                engine::CallFunc::create([self] { self->ending(); })));
}

// Both routes lift the input block just before they change scene. Without the movie the change
// fades through white; after it, through black.
void Hand17::ending() {
    if (Animator::getInstance()->canShow(MOVIE)) {
        overlay->setColor(engine::Color3B::BLACK);
        showMovie();
        return;
    }
    GameManager::getInstance()->endIgnoringInteractionEvents();
    SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR, SCENE_FADE, engine::Color3B::WHITE);
}

void Hand17::showMovie() {
    Animator::getInstance()->showMovie(MOVIE, MOVIE_LENGTH);
    // The scene change hangs on this timer and not on a signal from the movie, so MOVIE_WAIT has
    // to be kept in step with MOVIE_LENGTH.
    after(MOVIE_WAIT, [] {
        GameManager::getInstance()->endIgnoringInteractionEvents();
        SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR, SCENE_FADE, engine::Color3B::BLACK);
    });
}
