/*
 * Runs physics scenarios frame by frame: start() builds the scene and its listener, ball() and
 * box() add bodies through place(), and frames() advances the engine. Contacts raised in those
 * frames go through note() into the journal, then a begin goes on to onBegin, whose answer returns
 * to the engine. Tests read the journal whole or with count(). A further start() replaces scene
 * and world, so bodies, gravity and speed must be set up again after it.
 */
#pragma once
// A running scene with a physics world, a contact listener that writes what it hears into a
// journal ("begin ball sensor", by node names), and helpers to place bodies.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Base.h"
#include "engine/core/Core.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerPhysicsContact.h"
#include "engine/physics/Physics.h"

namespace physics_test {

// A fixed step, independent of the clock, makes runs repeatable; 60 frames are one simulated
// second.
constexpr float kFrame = 1.0f / 60.0f;
// No bounce, so a landing is one contact.
constexpr engine::PhysicsMaterial kDull{0.1f, 0.0f, 0.5f};

// Both sides must agree: a pair collides if each category shares a bit with the other's collision
// mask, and is reported if each shares one with the other's contact mask.
struct Masks {
    int category;
    int collision;
    int contact;
};

class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    void TearDown() override { engine::Director::destroyInstance(); }

    // A fresh director and scene (also used to run a scenario twice in one test).
    void start() {
        engine::Director::destroyInstance();
        engine::TaskQueue::getInstance().clear();
        // Lets a test compare the exact number of log lines it caused.
        engine::Log::clear();
        journal.clear();
        scene = engine::Scene::createWithPhysics();
        engine::Director::getInstance()->runWithScene(scene);
        world = scene->getPhysicsWorld();
        auto* listener = engine::EventListenerPhysicsContact::create();
        listener->onContactBegin = [this](engine::PhysicsContact& contact) {
            // Noted before the handler runs, since the handler may remove the node whose name is
            // read here.
            note("begin", contact);
            return onBegin ? onBegin(contact) : true;
        };
        listener->onContactSeparate = [this](engine::PhysicsContact& contact) { note("separate", contact); };
        scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(kFrame);
    }

    engine::Node* place(const std::string& name, engine::PhysicsBody* body, const engine::Vec2& position,
                        bool dynamic, const Masks& masks, engine::Node* parent = nullptr) {
        auto* node = engine::Node::create();
        node->setName(name);
        node->setPosition(position);
        body->setDynamic(dynamic);
        body->setCategoryBitmask(masks.category);
        body->setCollisionBitmask(masks.collision);
        body->setContactTestBitmask(masks.contact);
        // The body is fully configured before addChild() brings it into the world, so the first
        // step already sees the final masks.
        node->setPhysicsBody(body);
        (parent ? parent : scene)->addChild(node);
        return node;
    }
    engine::Node* ball(const std::string& name, const engine::Vec2& position, const Masks& masks, bool dynamic = true) {
        return place(name, engine::PhysicsBody::createCircle(10.0f, kDull), position, dynamic, masks);
    }
    engine::Node* box(const std::string& name, const engine::Size& size, const engine::Vec2& position,
                      const Masks& masks, bool dynamic = false) {
        return place(name, engine::PhysicsBody::createBox(size, kDull), position, dynamic, masks);
    }

    // Counts whole-entry matches, so the names must be in the order of shapes A and B; the tests
    // expect the body created first to be A.
    int count(const std::string& entry) const {
        int n = 0;
        for (const std::string& line : journal) n += line == entry;
        return n;
    }

    void note(const std::string& what, engine::PhysicsContact& contact) {
        journal.push_back(what + " " + contact.getShapeA()->getBody()->getNode()->getName() + " " +
                          contact.getShapeB()->getBody()->getNode()->getName());
    }

    engine::Scene* scene = nullptr;
    engine::PhysicsWorld* world = nullptr;
    std::vector<std::string> journal;
    // Optional answer to a begin; when empty, contacts are accepted. start() does not reset it, so
    // anything it captures by reference must outlive the frames that can call it.
    std::function<bool(engine::PhysicsContact&)> onBegin;
};

}  // namespace physics_test
