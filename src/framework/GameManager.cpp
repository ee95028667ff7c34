/*
 * Works through two targets that are looked up again on each call: overlays, particles and timers
 * go onto SceneManager's main layer, and the header and footer are changed on the running play
 * scene. When the target is absent the call ends without changing any flag. Two kinds of input
 * block exist side by side: one shared block remembered in inputBlockLayer, and any number of
 * self-timed ones that no field records. The story stage is not stored but worked out from
 * progress on each request.
 */
#include "framework/GameManager.h"

#include "data/Condition.h"
#include "data/ConditionIds.h"
#include "data/Item.h"
#include "data/ItemIds.h"
#include "data/ItemManager.h"
#include "data/ProgressManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/ParticleSystemQuad.h"
#include "engine/io/UserDefault.h"
#include "framework/BaseLayer.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "ui/TutorialLayer.h"


bool GameManager::isTouch = false;

namespace {

GameManager* instance = nullptr;

constexpr int BLOCK_Z = 1000;
constexpr float PARTICLE_LIFE = 2.0f;

// A transparent layer that swallows every touch over the whole design area, in front of every
// widget.
BaseLayer* createBlockLayer(const engine::Color4B& color) {
    BaseLayer* layer = BaseLayer::create(color);
    if (!layer) return nullptr;
    layer->setContentSize(engine::Size(2000, 2000));
    layer->setPosition(engine::Vec2(-500, -500));
    layer->setGlobalZOrder(BLOCK_Z);
    return layer;
}

// The operation name goes into the log line, so pass the calling method's name. Callers must
// handle null.
Vesk::Scene* mainLayer(const char* operation) {
    Vesk::Scene* main = SceneManager::getInstance()->getMainLayer();
    if (!main) engine::log("GameManager::%s: no main layer", operation);
    return main;
}

}  // namespace

GameManager* GameManager::getInstance() {
    // The pointer is set before init runs, so a call to getInstance from inside init gets this
    // same object instead of building a second one.
    if (!instance) {
        instance = new GameManager();
        instance->init();
    }
    return instance;
}

void GameManager::destroyInstance() {
    if (!instance) return;
    auto* manager = instance;
    // Cleared before the release, so code that runs during destruction cannot get the dying
    // manager from getInstance.
    instance = nullptr;
    manager->releaseRef();
}

bool GameManager::init() { return engine::Node::init(); }

bool GameManager::isIgnoringInteractionEvents() const {
    // The block belongs to the main layer it was raised on; once that layer is replaced the block
    // goes with its scene and no longer counts.
    return inputBlockLayer && inputBlockLayer->getParent() &&
           inputBlockLayer->getParent() == SceneManager::getInstance()->getMainLayer();
}

void GameManager::beginIgnoringInteractionEvents() {
    if (isIgnoringInteractionEvents()) return;
    Vesk::Scene* main = mainLayer("beginIgnoringInteractionEvents");
    if (!main) return;
    BaseLayer* layer = createBlockLayer(engine::Color4B(100, 0, 0, 0));
    if (!layer) return;
    main->addChild(layer, BLOCK_Z);
    // Assigning here also lets go of a block left over from a replaced scene, which the test at
    // the top treats as absent.
    inputBlockLayer = layer;
}

// The timer is added even when the block was already up. With calls of 3 s and then 1 s, the block
// lifts after 1 s.
void GameManager::beginIgnoringInteractionEvents(float duration) {
    beginIgnoringInteractionEvents();
    Vesk::Scene* main = SceneManager::getInstance()->getMainLayer();
    if (!main) return;
    main->runAction(engine::Sequence::create(
        engine::DelayTime::create(duration),
        engine::CallFunc::create([] { GameManager::getInstance()->endIgnoringInteractionEvents(); })));
}

void GameManager::endIgnoringInteractionEvents() {
    if (!inputBlockLayer) return;
    // Moved into a local first: the field is already empty when the layer leaves its parent, and
    // the layer stays alive until the removal is finished.
    engine::RefPtr<BaseLayer> layer = std::move(inputBlockLayer);
    inputBlockLayer = nullptr;
    layer->removeFromParent();
}

// Blocks made here may overlap. isIgnoringInteractionEvents does not see them and
// endIgnoringInteractionEvents does not lift them.
void GameManager::createTouchBlockLayer(float duration) {
    Vesk::Scene* main = mainLayer("createTouchBlockLayer");
    if (!main) return;
    BaseLayer* layer = createBlockLayer(engine::Color4B(0, 0, 100, 0));
    if (!layer) return;
    // The block times itself, so it never outlives its delay whoever asked for it.
    layer->runAction(engine::Sequence::create(engine::DelayTime::create(duration), engine::RemoveSelf::create()));
    main->addChild(layer, BLOCK_Z);
}

void GameManager::hiddenButtons() {
    GameScene* game = FrameworkCommon::runningGameScene();
    if (!game) return;
    game->hiddenButtons();
    buttonsHidden = true;
}

void GameManager::hiddenButtons(float duration) {
    // If the bars are already hidden no timer is started, so a short timed hide cannot end a
    // longer one that began before it.
    if (buttonsHidden) return;
    GameScene* game = FrameworkCommon::runningGameScene();
    if (!game) return;
    game->hiddenButtons();
    buttonsHidden = true;
    // The action runs on the play scene itself, so the captured pointer is valid whenever the
    // callback fires.
    game->runAction(engine::Sequence::create(engine::DelayTime::create(duration), engine::CallFunc::create([game] {
                                                 game->showButtons();
                                                 GameManager::getInstance()->buttonsHidden = false;
                                             })));
}

void GameManager::showButtons() {
    GameScene* game = FrameworkCommon::runningGameScene();
    if (!game) return;
    game->showButtons();
    buttonsHidden = false;
}

// True lets the player act and false blocks play; see GameScene::setTouchBlockEnabled.
void GameManager::setGameSceneTouchEnabled(bool flag) {
    if (GameScene* game = FrameworkCommon::runningGameScene()) game->setTouchBlockEnabled(flag);
}

void GameManager::showTutorialLayer() {
    Vesk::Scene* main = mainLayer("showTutorialLayer");
    if (!main) return;
    if (TutorialLayer* layer = TutorialLayer::create()) main->addChild(layer);
}

void GameManager::showParticle(const engine::Vec2& point, const std::string& file, float scale, bool additive) {
    Vesk::Scene* main = mainLayer("showParticle");
    if (!main) return;
    auto* particle = engine::ParticleSystemQuad::create(file);
    if (!particle) {
        engine::log("GameManager::showParticle: cannot load %s", file.c_str());
        return;
    }
    particle->resetSystem();
    particle->setPosition(point);
    particle->setScale(scale);
    particle->setBlendAdditive(additive);
    main->addChild(particle);
    // The counted reference keeps the particle node valid until the timer fires, even if something
    // else has taken it off the layer before then.
    engine::RefPtr<engine::Node> held(particle);
    main->runAction(engine::Sequence::create(engine::DelayTime::create(PARTICLE_LIFE),
                                             engine::CallFunc::create([held] { held->removeFromParent(); })));
}

int GameManager::getStage() {
    // The first unmet milestone decides and later ones are not looked at. With WING_PEN_INK used
    // and DRAWER_CLOCK_SOLVED incomplete the result is 2, whatever the state of HANDSET or NIPPER.
    if (!ProgressManager::isUsed(ItemIds::WING_PEN_INK)) return 1;
    if (!ProgressManager::isComplete(ConditionIds::DRAWER_CLOCK_SOLVED)) return 2;
    if (!ProgressManager::isUsed(ItemIds::HANDSET)) return 3;
    if (!ProgressManager::isUsed(ItemIds::NIPPER)) return 4;
    if (!ProgressManager::isStoryCleared()) return 5;
    return 6;
}

void GameManager::setConcentPlace(const std::string& place) {
    auto& store = engine::UserDefault::getInstance();
    store.setStringForKey(CONCENT_PLACE, place);
    store.flush();
}

std::string GameManager::getConcentPlace() { return engine::UserDefault::getInstance().getStringForKey(CONCENT_PLACE); }
