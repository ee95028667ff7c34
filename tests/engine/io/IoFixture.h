/*
 * Gives tests that read resources through the engine's shared objects a clean start and end, and
 * helpers to write a resource and search the log. A derived test writes below res/, which is the
 * search path, and then reads the file by its name relative to that folder.
 */
#pragma once
// A fresh resource root with one search path ("res/") and empty caches, log and task queue.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SpriteFrameCache.h"
#include "engine/io/TextureCache.h"
#include "support/TempDir.h"

class IoFixture : public ::testing::Test {
protected:
    // Resets before as well as after, since an earlier test without this fixture may have left
    // state behind. The log is cleared last, so a test can require it to be empty.
    void SetUp() override {
        resetAll();
        engine::FileUtils::getInstance().setResourceRoot(root.path());
        engine::FileUtils::getInstance().addSearchPath("res");
        engine::Log::clear();
    }
    void TearDown() override { resetAll(); }

    // Writes res/<relative> and returns its full path.
    std::string resource(const std::string& relative, const std::string& content) {
        return root.write("res/" + relative, content);
    }
    // True when one log line contains every fragment.
    static bool logged(std::initializer_list<std::string> fragments) {
        // All fragments must be in the same line; spread over two lines they don't count.
        for (const std::string& line : engine::Log::lines()) {
            bool all = true;
            for (const std::string& fragment : fragments) all = all && line.find(fragment) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    static std::string logText() {
        std::string text;
        for (const std::string& line : engine::Log::lines()) text += line + "\n";
        return text;
    }

    testsupport::TempDir root;

private:
    // Queued tasks and pooled objects go before the caches, and FileUtils goes last.
    static void resetAll() {
        engine::TaskQueue::getInstance().clear();
        engine::AutoreleasePool::getInstance().clear();
        engine::TextureCache::destroyInstance();
        engine::SpriteFrameCache::destroyInstance();
        engine::FileUtils::destroyInstance();
    }
};
