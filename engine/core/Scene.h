#pragma once
// The root of a tree the director runs. Its size is the window size; it may own a physics world
// (default gravity (0, -98), speed 1), which the director steps each frame while it runs.

#include <memory>

#include "engine/core/Node.h"

namespace engine {

class PhysicsWorld;

class Scene : public Node {
public:
    static Scene* create();
    static Scene* createWithPhysics();
    ~Scene() override;

    bool init() override;
    virtual bool initWithPhysics();
    Description describe() const override;

    // Null for a scene without physics.
    PhysicsWorld* getPhysicsWorld() const { return _physicsWorld.get(); }

protected:
    Scene();

    std::unique_ptr<PhysicsWorld> _physicsWorld;
};

}  // namespace engine
