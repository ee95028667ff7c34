/*
 * Gives the mini-games shared static helpers that hold no state of their own: the skip question, a
 * star effect, stored clear marks, leaving the play scene and dropping textures. Timed board work
 * hangs together through one action tag: afterOnBoard wraps a step in a wait and hands it to
 * runOnBoard, which tags it, and stopBoardSteps later finds it by that tag. An action started on a
 * node in another way is not found by that stop and runs on.
 */
#include "minigames/MiniGameHelper.h"

#include <string>
#include <utility>

#include "data/Constants.h"
#include "data/SentenceManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/ParticleSystemQuad.h"
#include "engine/io/TextureCache.h"
#include "engine/io/UserDefault.h"
#include "engine/ui/ImageView.h"
#include "engine/base/RefPtr.h"
#include "framework/FrameLayer.h"
#include "framework/FrameworkCommon.h"
#include "framework/GameScene.h"
#include "framework/SoundManager.h"

namespace {
constexpr float PARTICLE_DELAY = 0.1f;
constexpr float PARTICLE_LIFE = 2.0f;
constexpr float PARTICLE_SCALE = 0.5f;
constexpr int PARTICLE_Z = 100;
constexpr float COLLISION_VOLUME = 0.7f;
}  // namespace

void MiniGameHelper::showSkipDialog(std::function<void()> onYes) {
    showSkipDialog(SentenceManager::getInstance()->getSentence(SKIP_SENTENCE), std::move(onYes));
}

void MiniGameHelper::showSkipDialog(const std::string& text, std::function<void()> onYes) {
    FrameLayer* dialog = FrameLayer::createWithText(FrameLayer::YES_NO, text, "");
    if (!dialog) return;
    // Both lookups are tested, so a dialog without this inner node is still wired and shown.
    if (engine::Node* frame = dialog->getFrame()) {
        if (engine::Node* inner = frame->getChildByName("frame")) inner->setVisible(false);
    }
    dialog->setTouchEvent(std::move(onYes));
    dialog->setTouchEventNo([dialog] { dialog->close(); });
    dialog->show();
}

void MiniGameHelper::showParticle(engine::Node* layer, const engine::Vec2& point) {
    if (!layer) return;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::COLLISION, COLLISION_VOLUME);
    // The sound starts at once and only the stars wait. The sequence runs untagged on the layer,
    // so stopBoardSteps leaves it alone.
    layer->runAction(engine::Sequence::create(
        engine::DelayTime::create(PARTICLE_DELAY), engine::CallFunc::create([layer, point] {
            engine::ParticleSystemQuad* particle = engine::ParticleSystemQuad::create(Constants::Particle::STAR);
            if (!particle) return;
            particle->setPosition(point);
            particle->setScale(PARTICLE_SCALE);
            layer->addChild(particle, PARTICLE_Z);
            // The particle carries its own removal, about 2.1 s after the call, so the caller
            // keeps no pointer to it.
            particle->runAction(
                engine::Sequence::create(engine::DelayTime::create(PARTICLE_LIFE), engine::RemoveSelf::create()));
        })));
}

// Level 3 writes "SlidePuzzle_3" and "SlidePuzzleHint_3". The keys hold no game name, so games
// solving equal level numbers write the same two entries.
void MiniGameHelper::writeClearMarks(int level, bool hintUsed) {
    auto& store = engine::UserDefault::getInstance();
    store.setBoolForKey(SLIDE_PUZZLE_KEY + std::to_string(level), true);
    store.setBoolForKey(SLIDE_PUZZLE_HINT_KEY + std::to_string(level), hintUsed);
}

void MiniGameHelper::popIfTop(ObjectLayer* game) {
    // Removing the layer may release the last other reference to it; this one keeps the object
    // alive until the function returns.
    engine::RefPtr<ObjectLayer> keep(game);
    if (auto* play = FrameworkCommon::runningGameScene()) {
        play->removeObjectLayerIfTop(game);
    }
}

// The wait is part of the tagged sequence, so stopping the owner's board steps before the time is
// up drops the step unrun.
engine::Action* MiniGameHelper::afterOnBoard(engine::Node* owner, float seconds, std::function<void()> step) {
    return runOnBoard(owner, engine::Sequence::create(engine::DelayTime::create(seconds),
                                                      engine::CallFunc::create(std::move(step))));
}

// Replaces whatever tag the action had. A null node or action starts nothing and gives null back.
engine::Action* MiniGameHelper::runOnBoard(engine::Node* node, engine::Action* action) {
    if (!node || !action) return nullptr;
    action->setTag(BOARD_STEP_TAG);
    return node->runAction(action);
}

void MiniGameHelper::stopBoardSteps(std::initializer_list<engine::Node*> owners) {
    for (engine::Node* owner : owners) {
        // Several steps may run on one node under the same tag and each stop call removes one,
        // hence the loop until none is found.
        if (!owner) continue;
        while (owner->getActionByTag(BOARD_STEP_TAG)) owner->stopActionByTag(BOARD_STEP_TAG);
    }
}

void MiniGameHelper::dropPictures(std::initializer_list<const engine::ui::ImageView*> pictures) {
    auto& textures = engine::TextureCache::getInstance();
    for (const engine::ui::ImageView* picture : pictures) {
        if (picture && !picture->getRenderFile().empty()) textures.removeTextureForKey(picture->getRenderFile());
    }
}
