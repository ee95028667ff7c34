/*
 * Builds scenes sized to the director's window, with a physics world added only on the
 * createWithPhysics path.
 */
#include "engine/core/Scene.h"

#include "engine/base/Create.h"
#include "engine/core/Director.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Scene::Scene() {
    _ignoreAnchorPointForPosition = true;
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
}

// Defined here because unique_ptr needs the complete PhysicsWorld type to delete it.
Scene::~Scene() = default;

Scene* Scene::create() { return engine::finishCreate(new Scene()); }

Scene* Scene::createWithPhysics() { return engine::finishCreate(new Scene(), &Scene::initWithPhysics); }

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

bool Scene::initWithPhysics() {
    if (!init()) return false;
    // Made after init, so the world receives a scene that already has its size.
    _physicsWorld = std::make_unique<PhysicsWorld>(this);
    return true;
}

Node::Description Scene::describe() const { return {"Scene", ""}; }

}  // namespace engine
