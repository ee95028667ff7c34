/*
 * Gives each engine test a clean set of singletons, a temporary resource folder and a running
 * scene, plus helpers that write resources, inject touches, step time and search the log. Set-up
 * resets the engine state before pointing FileUtils at the new folder, and tear-down resets it
 * again so nothing leaks into the next test. A derived fixture that overrides SetUp must call this
 * one before it writes or loads anything.
 */
#pragma once
// A running scene on a fresh director, a fresh resource root ("res/" searched) and empty caches
// and log; touches are injected through the director's dispatcher, time moves by frames of 1/60 s.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SpriteFrameCache.h"
#include "engine/io/TextureCache.h"
#include "support/TempDir.h"

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetAll();
        engine::FileUtils::getInstance().setResourceRoot(root.path());
        engine::FileUtils::getInstance().addSearchPath("res");
        // The log is cleared here because resetAll() leaves it alone.
        engine::Log::clear();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override { resetAll(); }

    static engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
    static void down(float x, float y, int id = 0) { dispatcher()->touchBegan(id, {x, y}); }
    static void move(float x, float y, int id = 0) { dispatcher()->touchMoved(id, {x, y}); }
    static void up(float x, float y, int id = 0) { dispatcher()->touchEnded(id, {x, y}); }
    static void tap(float x, float y) {
        down(x, y);
        up(x, y);
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }

    // Writes res/<relative> and returns its full path.
    std::string resource(const std::string& relative, const std::string& content) {
        return root.write("res/" + relative, content);
    }
    // A PNG of that size: signature and IHDR are all the engine reads.
    std::string png(const std::string& relative, unsigned width, unsigned height) {
        std::string bytes = "\x89PNG\r\n\x1a\n";
        // The length is passed explicitly because the literal starts with zero bytes, at which the
        // plain constructor would stop.
        bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
        for (unsigned v : {width, height}) {
            // Writes the highest byte first, as PNG requires: 256 becomes 0, 0, 1, 0.
            for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xFF);
        }
        bytes += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
        return resource(relative, bytes);
    }
    // All fragments must occur in one and the same line, in any order; fragments spread over
    // several lines do not count.
    static bool logged(std::initializer_list<std::string> fragments) {
        for (const std::string& line : engine::Log::lines()) {
            bool all = true;
            for (const std::string& fragment : fragments) all = all && line.find(fragment) != std::string::npos;
            if (all) return true;
        }
        return false;
    }

    testsupport::TempDir root;
    engine::Scene* scene = nullptr;

private:
    static void resetAll() {
        engine::Director::destroyInstance();
        engine::TaskQueue::getInstance().clear();
        engine::AutoreleasePool::getInstance().clear();
        engine::TextureCache::destroyInstance();
        engine::SpriteFrameCache::destroyInstance();
        engine::FileUtils::destroyInstance();
    }
};
