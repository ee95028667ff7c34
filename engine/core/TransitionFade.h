#pragma once
// A scene change through a colour: over the first half of the duration the outgoing scene fades
// to the colour, over the second half the colour fades away over the new scene. Both scenes run
// (actions and timers) throughout; the outgoing one is shown in the first half, the new one in
// the second. When it ends, the outgoing scene exits and is cleaned up and the director runs the
// new scene, which then gets onEnterTransitionDidFinish. No touch is dispatched meanwhile.
//
// Pass it to Director::replaceScene. The transition starts at the frame's scene-change step and
// ends at the same step of the frame on which its time has run out.

#include "engine/base/Color3B.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Scene.h"

namespace engine {

class LayerColor;

class TransitionFade : public Scene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);

    virtual bool initWithDuration(float duration, Scene* scene, const Color3B& color);
    Description describe() const override;

    Scene* getInScene() const { return _inScene.get(); }
    Scene* getOutScene() const { return _outScene.get(); }
    float getDuration() const { return _duration; }
    const Color3B& getFadeColor() const { return _color; }
    // The colour layer over the scenes.
    LayerColor* getFadeLayer() const { return _fadeLayer; }
    bool isFinished() const { return _finished; }

    // Called by the director as the transition starts: the scene being replaced (may be null).
    void setOutgoingScene(Scene* scene);

    void onEnter() override;
    // Ends the outgoing scene; a transition cut short also ends the new one.
    void onExit() override;

protected:
    TransitionFade() = default;

    void showInScene();

    RefPtr<Scene> _inScene;
    RefPtr<Scene> _outScene;
    LayerColor* _fadeLayer = nullptr;
    float _duration = 0.0f;
    Color3B _color = Color3B::BLACK;
    bool _finished = false;
};

}  // namespace engine
