#pragma once
// A clean director with a running scene, and a frame stepper.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Base.h"
#include "engine/core/Core.h"

namespace core_test {

constexpr float kFrame = 1.0f / 60.0f;

class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        engine::TaskQueue::getInstance().clear();
        engine::Log::clear();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override { engine::Director::destroyInstance(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(kFrame);
    }

    engine::Scene* scene = nullptr;
    // Outlives the scene's teardown, so journaled nodes may write to it until the end.
    std::vector<std::string> journal;
};

// A node that records its life-cycle calls into a shared journal.
class Journaled : public engine::Node {
public:
    static Journaled* create(const std::string& name, std::vector<std::string>* journal) {
        auto* node = new Journaled();
        node->init();
        node->setName(name);
        node->_journal = journal;
        node->autoreleaseRef();
        return node;
    }
    void onEnter() override {
        Node::onEnter();
        note("enter");
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        note("didFinish");
    }
    void onExitTransitionDidStart() override {
        Node::onExitTransitionDidStart();
        note("exitStart");
    }
    void onExit() override {
        Node::onExit();
        note("exit");
    }
    void cleanup() override {
        Node::cleanup();
        note("cleanup");
    }
    void update(float) override { note("update"); }

    void note(const std::string& what) { _journal->push_back(getName() + ":" + what); }

private:
    std::vector<std::string>* _journal = nullptr;
};

}  // namespace core_test
