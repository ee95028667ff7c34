#pragma once
// A fresh app per test: the repository as resource root, a temporary writable folder that already
// holds every asset pack (so no download starts), music off (so no title movie), and every singleton
// dropped before and after. Time moves only through whole 1/60 s frames.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AdManager.h"
#include "app/AppDelegate.h"
#include "app/AppSettings.h"
#include "app/TitleScene.h"
#include "app/DownloadManager.h"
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
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/TextureCache.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/Device.h"
#include "engine/testing/Driver.h"
#include "framework/Animator.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"
#include "framework/TextureManager.h"
#include "support/GameReset.h"
#include "support/TempDir.h"

namespace shelltest {

inline void dropSingletons() { testsupport::resetGame(); }

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        dropSingletons();
        for (const char* marker : {"title.mp4", "Sound/knife-throw1.mp3", "texture/ToolboxInput15 3.jpg",
                                   "ending_movie.mp4", "ZCOOLQingKeHuangYou-Regular.ttf", "NanumBarunGothic.ttf"})
            writable.write(marker, "x");
        auto& files = engine::FileUtils::getInstance();
        files.setResourceRoot(std::string(TARNWICK_SOURCE_DIR) + "/");
        files.setWritablePath(writable.path());
        // Music off: the title movie is then never shown and the title leaves through its overlay.
        DataManager::getInstance()->saveBgmVolume(0);
        engine::Log::clear();
    }
    void TearDown() override {
        app.reset();
        dropSingletons();
    }

    void launch() {
        app = std::make_unique<AppDelegate>();
        ASSERT_TRUE(app->launch());
    }
    static void frames(int n) { engine::Driver().step(static_cast<unsigned>(n)); }
    static void seconds(double s) { engine::Driver().advance(s); }
    static SceneManager::SceneType sceneType() { return SceneManager::getInstance()->getSceneType(); }
    static Vesk::Scene* mainLayer() { return SceneManager::getInstance()->getMainLayer(); }
    static bool logged(const std::string& line) {
        for (const std::string& l : engine::Log::lines())
            if (l == line) return true;
        return false;
    }
    // Runs frames from the launch until the title is the main layer; its time counts from there.
    static TitleScene* reachTitle() {
        for (int i = 0; i < 60 * 8 && !dynamic_cast<TitleScene*>(mainLayer()); ++i) frames(1);
        return dynamic_cast<TitleScene*>(mainLayer());
    }
    // By path, with the driver's check that nothing covers the node.
    static void tapPath(const std::string& path) {
        engine::Driver::Result result = engine::Driver().tap(path);
        EXPECT_TRUE(result) << result.message;
    }
    // At the node's centre, whatever is on top: for taps that are meant to come to nothing.
    static void tapAt(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        engine::Driver::Result result = engine::Driver().tap(engine::Driver::worldCentre(node));
        EXPECT_TRUE(result) << result.message;
    }
    static int countLogged(const std::string& part) {
        int n = 0;
        for (const std::string& l : engine::Log::lines())
            if (l.find(part) != std::string::npos) ++n;
        return n;
    }

    testsupport::TempDir writable;
    std::unique_ptr<AppDelegate> app;
};

}  // namespace shelltest
