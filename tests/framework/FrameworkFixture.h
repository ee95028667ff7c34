#pragma once
// A fresh world per test: the repository's res/ through the game's search paths, a temporary
// writable folder, and every framework, data and engine singleton dropped before and after.
// Time moves only through Director::mainLoop(1/60).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/AdManager.h"
#include "data/ConditionIds.h"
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
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/io/TextureCache.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/Device.h"
#include "framework/Animator.h"
#include "framework/BaseLayer.h"
#include "framework/GameManager.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "framework/SoundManager.h"
#include "framework/TextureManager.h"
#include "support/GameReset.h"
#include "support/TempDir.h"

namespace fwtest {

inline void dropSingletons() { testsupport::resetGame(); }

// Counts the touches it claims; claims inside its box like any BaseLayer.
class ProbeLayer : public BaseLayer {
public:
    static ProbeLayer* create() {
        auto* layer = new ProbeLayer();
        if (layer->init(engine::Color4B(0, 0, 0, 0))) {
            layer->autoreleaseRef();
            return layer;
        }
        delete layer;
        return nullptr;
    }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override {
        bool claimed = BaseLayer::onTouchBegan(touch, event);
        if (claimed) ++began;
        return claimed;
    }
    void onTouchEnded(engine::Touch*, engine::Event*) override { ++ended; }
    void onTouchCancelled(engine::Touch*, engine::Event*) override { ++cancelled; }
    int began = 0;
    int ended = 0;
    int cancelled = 0;
};

class FrameworkTest : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override {
        dropSingletons();
        auto& files = engine::FileUtils::getInstance();
        files.setResourceRoot(std::string(TARNWICK_SOURCE_DIR) + "/");
        files.setWritablePath(writable.path());
        for (const auto& path : Constants::SearchPath::LIST) files.addSearchPath(path);
        DataManager::getInstance()->saveBgmVolume(100);
        DataManager::getInstance()->saveSeVolume(100);
        engine::Log::clear();
    }
    void TearDown() override { dropSingletons(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(FRAME);
    }
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }

    // Builds and runs a scene of the type, settled by one frame.
    Vesk::Scene* start(SceneManager::SceneType type) {
        engine::Director::getInstance()->runWithScene(SceneManager::getInstance()->scene(type));
        frames(1);
        return SceneManager::getInstance()->getMainLayer();
    }
    GameScene* startPlay() { return dynamic_cast<GameScene*>(start(SceneManager::GAME)); }
    // The play scene past the tutorial offer and the first opening, so that nothing of the
    // scene's own start (the offer's dialog, an opening) covers what a test looks at.
    GameScene* startSettledPlay() {
        ProgressManager::getInstance()->complateCondition(ConditionIds::TUTORIAL_DONE);
        ProgressManager::getInstance()->complateCondition(ConditionIds::NIGHT_TOWN_OPENING_SEEN);
        return startPlay();
    }

    // A probe over the whole design area on the main layer, below any block.
    ProbeLayer* addProbe() {
        ProbeLayer* probe = ProbeLayer::create();
        SceneManager::getInstance()->getMainLayer()->addChild(probe);
        return probe;
    }

    engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
    void tap(const engine::Vec2& point) {
        dispatcher()->touchBegan(0, point);
        dispatcher()->touchEnded(0, point);
    }
    void tap() { tap(engine::Vec2(320, 692)); }

    // Makes a file of the writable folder (parents created).
    void writableFile(const std::string& relative, const std::string& content = "x") {
        writable.write(relative, content);
    }

    testsupport::TempDir writable;
};

}  // namespace fwtest
