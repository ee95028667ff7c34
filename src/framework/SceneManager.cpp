/*
 * Builds a physics scene around one main layer, makes both current and swaps them in through a
 * fade. The sceneWithFade overloads fill in defaults and end in scene(), which records the new
 * scene, type and main layer before the transition is even created, so managers asking for the
 * main layer get the new one while the old picture is still on screen. fade() needs that main
 * layer to run its step, setGravity() needs the current scene's physics world, and physics
 * contacts come back through the singleton to the top layer of the play scene.
 */
#include "framework/SceneManager.h"

#include "app/BonusScene.h"
#include "app/ClearScene.h"
#include "app/CreditScene.h"
#include "app/SplashScene.h"
#include "app/TitleScene.h"
#include "chapters/night_town/Cardboard2.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/TransitionFade.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerPhysicsContact.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/BaseLayer.h"
#include "framework/DataHookAdapter.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/ObjectLayer.h"
#include "minigames/DrawObjGame.h"
#include "minigames/YadokariWalk.h"


namespace {

SceneManager* instance = nullptr;

constexpr float DEFAULT_FADE = 2.0f;
constexpr float SPLASH_FADE = 0.2f;
constexpr float CROSS_FADE = 1.0f;
constexpr float EASE_RATE = 2.0f;

// Null comes back both for a type outside the switch, possible because SceneType is a plain int,
// and for a layer whose create() returns null; scene() treats the two alike.
Vesk::Scene* createMainLayer(SceneManager::SceneType type) {
    switch (type) {
        case SceneManager::TITLE: return TitleScene::create();
        case SceneManager::GAME: return GameScene::create();
        case SceneManager::CLEAR: return ClearScene::create();
        case SceneManager::CREDIT: return CreditScene::create();
        case SceneManager::SPLASH: return SplashScene::create();
        case SceneManager::BONUS: return BonusScene::create();
        default: return nullptr;
    }
}

// The top layer of the play scene, or null off the play scene or with an empty stack.
ObjectLayer* topLayerOfPlayScene() {
    GameScene* game = FrameworkCommon::runningGameScene();
    if (!game) return nullptr;
    auto layers = game->getObjectLayers();
    return layers.empty() ? nullptr : layers.back();
}

}  // namespace

SceneManager* SceneManager::getInstance() {
    if (!instance) {
        instance = new SceneManager();
        instance->init();
    }
    return instance;
}

void SceneManager::destroyInstance() {
    if (!instance) return;
    auto* manager = instance;
    // Cleared before the release, so a getInstance() call made during teardown builds a new
    // manager instead of handing out the one being destroyed.
    instance = nullptr;
    manager->releaseRef();
}

bool SceneManager::init() { return engine::Node::init(); }

engine::Scene* SceneManager::scene(SceneType type) {
    installDataHooks();
    // Holds a reference to the old scene while runningScene moves on; without it the failure path
    // below would have nothing to put back. The new scene is set before its layer is built, so a
    // setGravity() call during that build reaches the new physics world.
    engine::RefPtr<engine::Scene> previousScene = runningScene;
    runningScene = engine::Scene::createWithPhysics();
    // While the new layer builds, the type and the main layer are still the previous scene's:
    // whatever its initialisation schedules through the managers goes there.
    Vesk::Scene* layer = createMainLayer(type);
    if (!layer) {
        engine::log("SceneManager::scene: no main layer for scene type %d", type);
        runningScene = previousScene;
        return nullptr;
    }
    runningScene->addChild(layer);
    sceneType = type;
    mainLayer = layer;

    auto* contacts = engine::EventListenerPhysicsContact::create();
    contacts->onContactBegin = [](engine::PhysicsContact& contact) {
        return SceneManager::getInstance()->onContactBegin(contact);
    };
    contacts->onContactSeparate = [](engine::PhysicsContact& contact) {
        SceneManager::getInstance()->onContactSeparate(contact);
    };
    contacts->onContactPostSolve = [](engine::PhysicsContact& contact, const engine::PhysicsContactPostSolve& solve) {
        SceneManager::getInstance()->onContactPostSolve(contact, solve);
    };
    runningScene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(contacts, runningScene.get());
    return runningScene.get();
}

void SceneManager::sceneWithFade(SceneType type) {
    sceneWithFade(type, type == SPLASH ? SPLASH_FADE : DEFAULT_FADE);
}

void SceneManager::sceneWithFade(SceneType type, float duration) {
    sceneWithFade(type, duration, engine::Color3B::WHITE);
}

void SceneManager::sceneWithFade(SceneType type, float duration, const engine::Color3B& color) {
    engine::Scene* next = scene(type);
    if (!next) return;
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(duration, next, color));
}

void SceneManager::fade(std::function<void()> fn) { fade(std::move(fn), CROSS_FADE); }

// The overlay and the step are two separate actions started together. With a duration of 2, the
// screen is black from 2 to 4 s, fn runs at 3 s in the middle of that hold, and the overlay
// removes itself at 6 s. The step runs on the main layer, so it is lost if that layer is destroyed
// first.
void SceneManager::fade(std::function<void()> fn, float duration) {
    if (!mainLayer) {
        engine::log("SceneManager::fade: no main layer; running the step at once");
        if (fn) fn();
        return;
    }
    BaseLayer* layer = BaseLayer::create(engine::Color4B(0, 0, 0, 255));
    layer->setOpacity(0);
    layer->setContentSize(engine::Size(2000, 2000));
    layer->setPositionX(-500);
    layer->setGlobalZOrder(1000);

    auto* game = GameManager::getInstance();
    // Three durations cover the whole fade, 6 s for a duration of 2. Buttons that are already
    // hidden are left as they are.
    if (!game->buttonsHidden) game->hiddenButtons(3 * duration);

    layer->runAction(engine::Sequence::create(
        engine::EaseInOut::create(engine::FadeIn::create(duration), EASE_RATE), engine::DelayTime::create(duration),
        engine::EaseInOut::create(engine::FadeOut::create(duration), EASE_RATE), engine::RemoveSelf::create()));
    mainLayer->addChild(layer);
    mainLayer->runAction(engine::Sequence::create(engine::DelayTime::create(1.5f * duration),
                                                  engine::CallFunc::create([fn] {
                                                      if (fn) fn();
                                                  })));
}

void SceneManager::setGravity(const engine::Vec2& gravity, float speed) {
    engine::PhysicsWorld* world = runningScene ? runningScene->getPhysicsWorld() : nullptr;
    if (!world) {
        engine::log("SceneManager::setGravity: no physics world");
        return;
    }
    world->setGravity(gravity);
    world->setSpeed(speed);
}

// A null top layer, as off the play scene, fails every cast and the contact goes no further. The
// casts are tried in order and at most one layer is told.
bool SceneManager::onContactBegin(engine::PhysicsContact& contact) {
    ObjectLayer* top = topLayerOfPlayScene();
    if (auto* draw = dynamic_cast<DrawObjGame*>(top)) {
        draw->onContactBegin(contact);
    } else if (auto* walk = dynamic_cast<YadokariWalk*>(top)) {
        walk->onContactBegin(contact);
    } else if (auto* cardboard = dynamic_cast<Cardboard2*>(top)) {
        cardboard->onContactBegin(contact);
    }
    return true;
}

// DrawObjGame is told of the start of a contact but not of its end.
void SceneManager::onContactSeparate(engine::PhysicsContact& contact) {
    ObjectLayer* top = topLayerOfPlayScene();
    if (auto* walk = dynamic_cast<YadokariWalk*>(top)) {
        walk->onContactSeparate(contact);
    } else if (auto* cardboard = dynamic_cast<Cardboard2*>(top)) {
        cardboard->onContactSeparate(contact);
    }
}

void SceneManager::onContactPostSolve(engine::PhysicsContact&, const engine::PhysicsContactPostSolve&) {}

void SceneManager::installDataHooks() { DataHookAdapter::install(); }
