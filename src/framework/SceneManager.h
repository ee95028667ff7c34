#pragma once
// Builds every scene and makes every change of scene. It keeps the scene built last, its type and
// its main layer, which every manager uses as the parent of its overlays and the runner of its
// timed steps. It also offers the black cross-fade, passes physics contacts to the top layer of
// the play scene, and sets the physics world's gravity and speed.

#include <functional>

#include "engine/base/Color3B.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "framework/Scene.h"

namespace engine {
class PhysicsContact;
class PhysicsContactPostSolve;
}  // namespace engine

class SceneManager : public engine::Node {
public:
    // 0 title, 1 play, 2 clear, 3 credit, 4 splash, 5 bonus map.
    using SceneType = int;
    static constexpr SceneType TITLE = 0;
    static constexpr SceneType GAME = 1;
    static constexpr SceneType CLEAR = 2;
    static constexpr SceneType CREDIT = 3;
    static constexpr SceneType SPLASH = 4;
    static constexpr SceneType BONUS = 5;

    static SceneManager* getInstance();
    static void destroyInstance();

    // Builds a physics scene holding the type's main layer, without showing it. Null (logged) for
    // an unknown type or a main layer that fails to build; the previous scene stays current then.
    engine::Scene* scene(SceneType type);
    // Replaces the running scene through a white fade of 2.0 s (0.2 s to the splash).
    void sceneWithFade(SceneType type);
    void sceneWithFade(SceneType type, float duration);
    void sceneWithFade(SceneType type, float duration, const engine::Color3B& color);

    // Black cross-fade: in over t, hold t, out over t; fn runs at 1.5 t; touches are swallowed
    // until 3 t. t = 1.0 without a length.
    void fade(std::function<void()> fn);
    void fade(std::function<void()> fn, float duration);

    void setGravity(const engine::Vec2& gravity, float speed);
    SceneType getSceneType() const { return sceneType; }

    // The running scene's main layer and scene; null before the first scene is built.
    Vesk::Scene* getMainLayer() const { return mainLayer.get(); }
    engine::Scene* getRunningScene() const { return runningScene.get(); }

    // Contact routing to the play scene's top layer (DrawObjGame, then YadokariWalk, then
    // Cardboard2). Begin always answers true.
    bool onContactBegin(engine::PhysicsContact& contact);
    void onContactSeparate(engine::PhysicsContact& contact);
    void onContactPostSolve(engine::PhysicsContact& contact, const engine::PhysicsContactPostSolve& solve);

    // Installs every data-side hook (DataHookAdapter). scene() calls it before it builds a scene,
    // so every scene, the play scene's start included, has them.
    static void installDataHooks();

protected:
    SceneManager() = default;
    bool init() override;

    engine::RefPtr<engine::Scene> runningScene;
    SceneType sceneType = TITLE;
    engine::RefPtr<Vesk::Scene> mainLayer;
};
