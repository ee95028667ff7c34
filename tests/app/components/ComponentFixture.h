#pragma once
// The shipped resources (res/ through the game's search paths), a fresh writable folder with the
// sound files the components play, a fresh extra resource folder searched first, every singleton
// dropped before and after. Touches go through the director's dispatcher; time moves in frames of
// 1/60 s.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "app/AppSettings.h"
#include "data/Constants.h"
#include "data/CsvManager.h"
#include "data/DataHooks.h"
#include "data/DataManager.h"
#include "data/ItemManager.h"
#include "data/MemoManager.h"
#include "data/ProgressManager.h"
#include "data/SentenceManager.h"
#include "data/TimeManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/TaskQueue.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SpriteFrameCache.h"
#include "engine/io/TextureCache.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/Device.h"
#include "framework/GameManager.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"
#include "support/GameReset.h"
#include "support/TempDir.h"

class ComponentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetAll();
        auto& files = engine::FileUtils::getInstance();
        files.setResourceRoot(std::string(TARNWICK_SOURCE_DIR) + "/");
        files.setWritablePath(writable.path());
        files.setSearchPaths(Constants::SearchPath::LIST);
        files.addSearchPath(extra.path(), true);
        for (const char* sound : {SoundManager::fileName::CLAP, SoundManager::fileName::YES_BTN,
                                  SoundManager::fileName::NO_BTN, SoundManager::fileName::VANITY_BTN})
            writable.write(std::string("Sound/") + sound, "");
        engine::Log::clear();
    }
    void TearDown() override { resetAll(); }

    // Builds the scene of that type through SceneManager and runs it; its main layer is returned.
    Vesk::Scene* runScene(SceneManager::SceneType type) {
        engine::Scene* built = SceneManager::getInstance()->scene(type);
        if (!built) return nullptr;
        engine::Director::getInstance()->runWithScene(built);
        frames(1);
        return SceneManager::getInstance()->getMainLayer();
    }

    static engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
    static void down(const engine::Vec2& p, int id = 0) { dispatcher()->touchBegan(id, p); }
    static void move(const engine::Vec2& p, int id = 0) { dispatcher()->touchMoved(id, p); }
    static void up(const engine::Vec2& p, int id = 0) { dispatcher()->touchEnded(id, p); }
    static void tap(const engine::Vec2& p) {
        down(p);
        up(p);
    }
    // A drag in steps, finger lifted at the end.
    static void drag(const engine::Vec2& from, const engine::Vec2& to, int steps = 5) {
        down(from);
        for (int i = 1; i <= steps; ++i) move(from + (to - from) * (static_cast<float>(i) / steps));
        up(to);
    }
    static engine::Vec2 centre(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
    static void seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }

    // A PNG header of that size in the extra resource folder: all the texture cache reads.
    void png(const std::string& name, unsigned width, unsigned height) {
        std::string bytes = "\x89PNG\r\n\x1a\n";
        bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
        for (unsigned v : {width, height})
            for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xFF);
        bytes += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
        extra.write(name, bytes);
    }

    static bool logged(std::initializer_list<std::string> fragments) {
        for (const std::string& line : engine::Log::lines()) {
            bool all = true;
            for (const std::string& fragment : fragments) all = all && line.find(fragment) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    static int linesEqualTo(const std::string& text) {
        int count = 0;
        for (const std::string& line : engine::Log::lines()) count += line == text ? 1 : 0;
        return count;
    }
    static int effectsPlayed(const char* sound) {
        int count = 0;
        for (const auto& record : engine::AudioEngine::getInstance().getPlayed())
            if (record.kind == engine::AudioEngine::Kind::EFFECT &&
                record.file.size() >= std::string(sound).size() &&
                record.file.compare(record.file.size() - std::string(sound).size(), std::string::npos, sound) == 0)
                ++count;
        return count;
    }

    testsupport::TempDir writable;
    testsupport::TempDir extra;

private:
    static void resetAll() { testsupport::resetGame(); }
};
