/*
 * Runs a scene change as a scene of its own, whose only added child is the colour layer; the two
 * real scenes are held by reference beside it. onEnter starts the new scene and the layer's action
 * sequence, which swaps visibility midway and sets _finished last. onExit reads that flag to
 * decide whether the new scene must be stopped too.
 */
#include "engine/core/TransitionFade.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/core/LayerColor.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return engine::finishCreate(new TransitionFade(), &TransitionFade::initWithDuration, duration, scene, color);
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
    if (!scene) {
        log("TransitionFade: no scene to go to");
        return false;
    }
    if (!Scene::init()) return false;
    _inScene = scene;
    _duration = duration < 0.0f ? 0.0f : duration;
    _color = color;
    _fadeLayer = LayerColor::create(Color4B(color, 0));
    addChild(_fadeLayer);
    return true;
}

Node::Description TransitionFade::describe() const { return {"TransitionFade", ""}; }

void TransitionFade::setOutgoingScene(Scene* scene) { _outScene = scene; }

void TransitionFade::showInScene() {
    if (_outScene) _outScene->setVisible(false);
    _inScene->setVisible(true);
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    _finished = false;
    if (_outScene) _outScene->onExitTransitionDidStart();
    // Hidden before it enters, so it runs unseen until showInScene.
    _inScene->setVisible(false);
    _inScene->onEnter();
    float half = _duration / 2.0f;
    // With a duration of 1, the swap comes at 0.5, when the layer covers both scenes.
    _fadeLayer->runAction(Sequence::create(FadeIn::create(half), CallFunc::create([this] { showInScene(); }),
                                           FadeOut::create(half), CallFunc::create([this] { _finished = true; })));
}

void TransitionFade::onExit() {
    Scene::onExit();
    if (_outScene) {
        // The local reference keeps the scene alive through exit and cleanup once the member is
        // empty.
        RefPtr<Scene> out = std::move(_outScene);
        _outScene.reset();
        // Undoes the hiding done by showInScene.
        out->setVisible(true);
        if (out->isRunning()) out->onExit();
        out->cleanup();
    }
    if (!_finished && _inScene) {
        RefPtr<Scene> in = _inScene;
        in->setVisible(true);
        if (in->isRunning()) in->onExit();
        in->cleanup();
    }
    if (_inScene) _inScene->setVisible(true);
}

}  // namespace engine
