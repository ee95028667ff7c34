/*
 * Drives the game one frame per mainLoop call and switches scenes between the scheduler and the
 * physics step. runWithScene enters a first ordinary scene at once; later changes wait in
 * _nextScene until applyPendingScene, so replacing a scene from a task or timer does not tear it
 * down in mid-callback. endScene is the shared way out for a scene. The constructor creates the
 * three managers and the destructor releases them.
 */
#include "engine/core/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AffineTransform.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TransitionFade.h"
#include "engine/input/EventDispatcher.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/GLView.h"

namespace engine {

namespace {
Director* instance = nullptr;
}

Director* Director::getInstance() {
    if (!instance) instance = new Director();
    return instance;
}

void Director::destroyInstance() {
    if (!instance) return;
    Director* director = instance;
    // Nodes made while tearing down must not build a new director.
    director->_nextScene.reset();
    // The local pointer keeps the scene alive while the field is already empty, so its exit
    // callbacks see no running scene.
    if (RefPtr<Scene> running = director->_runningScene) {
        director->_runningScene.reset();
        director->endScene(running.get());
    }
    director->_actionManager->removeAllActions();
    director->_scheduler->unscheduleAll();
    director->_eventDispatcher->removeAllEventListeners();
    // Drained while the instance is still set, because destructors run by the drain may call
    // getInstance too.
    AutoreleasePool::getInstance().clear();
    instance = nullptr;
    delete director;
}

Director::Director() {
    _scheduler = new Scheduler();
    _actionManager = new ActionManager();
    _eventDispatcher = new EventDispatcher();
    // The callback holds a plain pointer, so the destructor must unschedule it before releasing
    // the action manager.
    ActionManager* actions = _actionManager;
    _scheduler->scheduleUpdate(_actionManager, Scheduler::PRIORITY_SYSTEM, false,
                               [actions](float dt) { actions->update(dt); });
}

Director::~Director() {
    _scheduler->unscheduleAll();
    _eventDispatcher->releaseRef();
    _actionManager->releaseRef();
    _scheduler->releaseRef();
}

void Director::endScene(Scene* scene) {
    if (!scene) return;
    // Holds the scene through its callbacks, which may drop the last other reference.
    RefPtr<Scene> keep(scene);
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    scene->cleanup();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director::runWithScene: null scene ignored");
        return;
    }
    if (_runningScene || _nextScene) {
        log("Director::runWithScene: a scene already runs; replacing it");
        replaceScene(scene);
        return;
    }
    if (dynamic_cast<TransitionFade*>(scene)) {
        // Nothing to fade from: take effect with the next frame like any replacement.
        _nextScene = scene;
        return;
    }
    _runningScene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director::replaceScene: null scene ignored");
        return;
    }
    // runWithScene comes back here only when a scene runs or waits, so the two cannot call each
    // other endlessly.
    if (!_runningScene && !_nextScene && !dynamic_cast<TransitionFade*>(scene)) {
        runWithScene(scene);
        return;
    }
    if (_nextScene) log("Director::replaceScene: a pending scene change is replaced");
    _nextScene = scene;
}

bool Director::isInTransition() const { return dynamic_cast<TransitionFade*>(_runningScene.get()) != nullptr; }

void Director::applyPendingScene() {
    // A finished transition hands over to its scene, which has entered already; a change asked
    // for in that same frame then replaces the scene handed over.
    if (auto* transition = dynamic_cast<TransitionFade*>(_runningScene.get()); transition && transition->isFinished()) {
        // Both are held because replacing _runningScene may release the transition, and with it
        // the scene it wraps.
        RefPtr<TransitionFade> done(transition);
        RefPtr<Scene> incoming(transition->getInScene());
        _runningScene = incoming;
        endScene(done.get());
        if (incoming) incoming->onEnterTransitionDidFinish();
    }
    if (!_nextScene) return;
    // The slot is emptied before any callback, so a replaceScene made from onEnter waits for the
    // next frame instead of being lost.
    RefPtr<Scene> next = std::move(_nextScene);
    _nextScene.reset();
    RefPtr<Scene> previous = _runningScene;
    if (auto* transition = dynamic_cast<TransitionFade*>(next.get())) {
        if (dynamic_cast<TransitionFade*>(previous.get())) {
            log("Director: a transition replaces one still running; the old one is cut short");
            _runningScene.reset();
            endScene(previous.get());
            // Cleared so that the new transition gets a null outgoing scene rather than the one
            // just ended.
            previous.reset();
        }
        // The previous scene is handed to the transition instead of being ended here;
        // onEnterTransitionDidFinish follows only once the transition is done, for its incoming
        // scene.
        transition->setOutgoingScene(previous.get());
        _runningScene = next;
        transition->onEnter();
        return;
    }
    // The old scene exits fully before the new one enters, though getRunningScene already gives
    // the new one during that exit.
    _runningScene = next;
    if (previous) endScene(previous.get());
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::mainLoop(float dt) {
    if (!_animating) return;
    // Set before any task or callback runs, so they read this frame's dt, while getTotalFrames
    // still leaves out the current frame.
    _deltaTime = dt;
    TaskQueue::getInstance().runPending();
    _scheduler->update(dt);
    applyPendingScene();
    if (_runningScene) {
        RefPtr<Scene> scene = _runningScene;
        // Transforms need no pass of their own: a read recomputes what moved since (Node).
        if (PhysicsWorld* world = scene->getPhysicsWorld()) world->step(dt);
    }
    AutoreleasePool::getInstance().clear();
    ++_totalFrames;
}

Size Director::getWinSize() const {
    if (_view) return _view->getDesignResolutionSize();
    return Size(DEFAULT_WIDTH, DEFAULT_HEIGHT);
}

Size Director::getVisibleSize() const {
    if (_view) return _view->getVisibleSize();
    return getWinSize();
}

Vec2 Director::getVisibleOrigin() const {
    if (_view) return _view->getVisibleOrigin();
    return Vec2::ZERO;
}

void Director::setOpenGLView(GLView* view) { _view = view; }

}  // namespace engine
