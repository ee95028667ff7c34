/*
 * Runs the result panel on timers counted from two starting points. init() finds the widgets,
 * plays the clap, blocks input for 3.5 s and fades the buttons and texts in; show(), called
 * separately, starts the drum roll, the panel's fades and the countdown to `ready`. That flag
 * decides whether the layer claims touches. Either button ends the panel by removing the layer
 * from its parent, and the destructor drops the paper's texture from the cache.
 */
#include "app/ResultLayer.h"

#include "app/NativeLauncher.h"
#include "data/Constants.h"
#include "data/SentenceManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/ParticleSystemQuad.h"
#include "engine/io/SceneReader.h"
#include "engine/io/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"

namespace {
// 204 of 255 is 80 percent, so the scene stays faintly visible behind the panel.
constexpr uint8_t DIM_ALPHA = 204;
constexpr float OPENING_BLOCK = 3.5f;
constexpr int MESSAGE_SENTENCE = 51;
constexpr float WIDGET_FADE = 0.5f;
constexpr float DRUM_ROLL_DELAY = 1.0f;
constexpr float DRUM_ROLL_VOLUME = 0.7f;
constexpr float READY_DELAY = 5.5f;
constexpr float PANEL_FADE = 1.0f;
constexpr float PARTICLE_SCALE = 0.5f;
constexpr int PARTICLE_Z = 100;
constexpr float PARTICLE_LIFE = 2.0f;
}  // namespace

ResultLayer* ResultLayer::create() { return engine::finishCreate(new ResultLayer()); }

ResultLayer::~ResultLayer() {
    // The name is still empty when init() failed before reading it from the paper, and then there
    // is nothing to drop.
    if (!paperFile.empty()) engine::TextureCache::getInstance().removeTextureForKey(paperFile);
}

bool ResultLayer::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, DIM_ALPHA))) return false;

    panel = engine::SceneReader::createNodeWithFile(LAYER_NAME);
    if (!panel) {
        engine::log("ResultLayer: cannot build %s", LAYER_NAME);
        return false;
    }
    addChild(panel);
    message = engine::SceneReader::findNode<engine::ui::Text>(panel, "message", LAYER_NAME);
    score = engine::SceneReader::findNode<engine::ui::Text>(panel, "score", LAYER_NAME);
    title = engine::SceneReader::findNode<engine::ui::Text>(panel, "title", LAYER_NAME);
    yes = engine::SceneReader::findNode<engine::ui::Button>(panel, "yes", LAYER_NAME);
    no = engine::SceneReader::findNode<engine::ui::Button>(panel, "no", LAYER_NAME);
    paper = engine::SceneReader::findNode<engine::ui::ImageView>(panel, "paper", LAYER_NAME);
    scroll = engine::SceneReader::findNode<engine::ui::ImageView>(panel, "scroll", LAYER_NAME);
    if (!message || !score || !title || !yes || !no || !paper || !scroll) return false;
    paperFile = paper->getRenderFile();

    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CLAP, 1.0f);
    GameManager::getInstance()->beginIgnoringInteractionEvents(OPENING_BLOCK);

    SentenceManager* sentences = SentenceManager::getInstance();
    message->setString(sentences->getSentence(MESSAGE_SENTENCE));
    for (engine::ui::Text* text : {message, score, title}) text->setFontName(sentences->getFontName());

    setWidgetEvent(yes, [this] {
        // Removing the layer may drop its last reference; keep it until the handler is done.
        engine::RefPtr<ResultLayer> keep(this);
        NativeLauncher::jumpUrl(NativeLauncher::Url::CLEAR_STORE);
        removeFromParent();
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, 1.0f);
    });
    setWidgetEvent(no, [this] {
        engine::RefPtr<ResultLayer> keep(this);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, 1.0f);
        close();
    });

    // The list is typed as Node* because buttons and texts give the compiler no single type to
    // deduce.
    for (engine::Node* node : std::initializer_list<engine::Node*>{yes, no, message, score, title})
        node->runAction(engine::FadeIn::create(WIDGET_FADE));
    return true;
}

void ResultLayer::update(float) {}

void ResultLayer::show() {
    // A second call would queue another drum roll and another countdown, so it ends here.
    if (shown) return;
    runAction(engine::Sequence::create(engine::DelayTime::create(DRUM_ROLL_DELAY), engine::CallFunc::create([] {
        SoundManager::getInstance()->play(SoundManager::fileName::DRUM_ROLL_START, DRUM_ROLL_VOLUME);
    })));
    shown = true;
    // Counted from show(): the drum roll starts at 1.0 s, the fades are finished at 1.0 s, and
    // touches are claimed from 5.5 s.
    runAction(engine::Sequence::create(engine::DelayTime::create(READY_DELAY),
                                       engine::CallFunc::create([this] { ready = true; })));
    panel->runAction(engine::FadeIn::create(PANEL_FADE));
    // Ends at the dimming alpha; FadeIn, used for the panel, goes to full opacity and would black
    // out the scene.
    runAction(engine::FadeTo::create(PANEL_FADE, DIM_ALPHA));
}

void ResultLayer::setScore(const std::string& text) { score->setString(text); }

void ResultLayer::showParticle(const engine::Vec2& point) {
    auto* particle = engine::ParticleSystemQuad::create(Constants::Particle::STAR);
    if (!particle) {
        engine::log("ResultLayer::showParticle: cannot load %s", Constants::Particle::STAR);
        return;
    }
    particle->resetSystem();
    particle->setPosition(point);
    particle->setScale(PARTICLE_SCALE);
    addChild(particle, PARTICLE_Z);
    // The particle node takes itself down after 2 s, so showParticle() keeps no pointer and can be
    // called repeatedly, each call adding its own node.
    particle->runAction(
        engine::Sequence::create(engine::DelayTime::create(PARTICLE_LIFE), engine::RemoveSelf::create()));
}

void ResultLayer::close() {
    // Without a parent there is nothing to leave, so a second close() does nothing.
    if (getParent()) removeFromParent();
}

// The point is ignored: once ready, the layer claims touches across the whole screen, and before
// that it claims none.
bool ResultLayer::claimsTouchAt(const engine::Vec2&) const { return ready; }

void ResultLayer::onTouchMoved(engine::Touch*, engine::Event*) {}

void ResultLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    // A tap on the ready panel is taken and ends here: the panel has no step of its own for it.
}
