#pragma once
// A running scene and a frame stepper for action tests.

#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/base/Base.h"
#include "engine/core/Core.h"

namespace actions_test {

constexpr float kFrame = 1.0f / 60.0f;

class ActionsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        engine::TaskQueue::getInstance().clear();
        engine::Log::clear();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        node = engine::Node::create();
        scene->addChild(node);
    }
    void TearDown() override { engine::Director::destroyInstance(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(kFrame);
    }
    // Frames until the node has no running action (at most limit).
    int framesUntilIdle(int limit = 100000) {
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (node->getNumberOfRunningActions() == 0) return i;
        }
        return -1;
    }

    engine::Scene* scene = nullptr;
    engine::Node* node = nullptr;
};

}  // namespace actions_test
