#pragma once
// The director: owns the scheduler, the action manager and the event dispatcher, runs the scene,
// and advances time one frame per mainLoop(dt) call (the host calls it with a fixed 1/60 s).
//
// One frame, in order:
//   1. the main-thread tasks queued since the last frame, in the order queued;
//   2. the scheduler: the action manager first, then update callbacks, then timers;
//   3. a pending scene change takes effect (also the end of a finished transition);
//   4. the physics world of the running scene steps by dt;
//   5. world transforms are brought up to date; the autorelease pool is drained.
// While the animation is stopped, mainLoop does nothing.

#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Scene;
class Scheduler;

class Director {
public:
    // The window (design) size when no view is set.
    static constexpr float DEFAULT_WIDTH = 640.0f;
    static constexpr float DEFAULT_HEIGHT = 1385.0f;

    static Director* getInstance();
    // Ends the running scene (onExit, cleanup), drops every action, timer and listener, drains
    // the autorelease pool; the next getInstance starts afresh.
    static void destroyInstance();

    // The first scene: enters at once (onEnter, onEnterTransitionDidFinish). With a scene
    // already running it behaves as replaceScene.
    void runWithScene(Scene* scene);
    // Takes effect at step 3 of the next frame: the running scene exits and is cleaned up, the
    // new one enters. A TransitionFade passed here runs first and ends on the scene it wraps.
    void replaceScene(Scene* scene);
    // During a transition: the transition scene.
    Scene* getRunningScene() const { return _runningScene.get(); }
    bool isInTransition() const;

    void mainLoop(float dt);

    // The design size (DEFAULT_WIDTH x DEFAULT_HEIGHT without a view).
    Size getWinSize() const;
    // The area of the design space on screen, from the view (the whole window without a view).
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return _view.get(); }

    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }

    // The frame interval the host should call mainLoop with (default 1/60 s).
    void setAnimationInterval(double interval) { _animationInterval = interval; }
    double getAnimationInterval() const { return _animationInterval; }
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }

    // Frames run so far, and the dt of the last one.
    unsigned int getTotalFrames() const { return _totalFrames; }
    float getDeltaTime() const { return _deltaTime; }

private:
    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    void applyPendingScene();
    void endScene(Scene* scene);

    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    RefPtr<GLView> _view;
    RefPtr<Scene> _runningScene;
    RefPtr<Scene> _nextScene;
    double _animationInterval = 1.0 / 60.0;
    bool _animating = true;
    unsigned int _totalFrames = 0;
    float _deltaTime = 0.0f;
};

}  // namespace engine
