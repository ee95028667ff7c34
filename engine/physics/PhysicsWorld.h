#pragma once
// The physics world of a scene. For now only the settings the scenes use and the per-frame step,
// which simulates nothing yet.

#include "engine/base/Vec2.h"

namespace engine {

class Scene;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene* scene);
    ~PhysicsWorld();

    void setGravity(const Vec2& gravity) { _gravity = gravity; }
    const Vec2& getGravity() const { return _gravity; }
    // Time scale of the simulation.
    void setSpeed(float speed) { _speed = speed; }
    float getSpeed() const { return _speed; }

    void step(float dt);

    Scene* getScene() const { return _scene; }

private:
    Scene* _scene;
    Vec2 _gravity{0.0f, -98.0f};
    float _speed = 1.0f;
};

}  // namespace engine
