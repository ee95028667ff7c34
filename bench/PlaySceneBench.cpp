// One frame of the play scene with the night-town room and the inventory bar, and a push and pop
// of 20 close-ups over it.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "chapters/evening_town/OverThere21.h"
#include "data/Constants.h"
#include "data/ProgressManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"

namespace {

GameScene* startPlayScene() {
    auto& files = engine::FileUtils::getInstance();
    // The repository root, found from this file.
    files.setResourceRoot(std::filesystem::path(__FILE__).parent_path().parent_path().string() + "/");
    std::string writable = (std::filesystem::temp_directory_path() / "tarnwick-play-bench/").string();
    std::filesystem::remove_all(writable);
    std::filesystem::create_directories(writable);
    files.setWritablePath(writable);
    for (const auto& path : Constants::SearchPath::LIST) files.addSearchPath(path);
    for (int id : {2001, 2124, 2125, 2126, 2127, 2128}) ProgressManager::getInstance()->getCondition(id)->complate();
    engine::Director::getInstance()->runWithScene(SceneManager::getInstance()->scene(SceneManager::GAME));
    for (int i = 0; i < 180; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    return dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer());
}

void BM_PlaySceneFrame(benchmark::State& state) {
    GameScene* game = startPlayScene();
    if (!game) {
        state.SkipWithError("no play scene");
        return;
    }
    // The reported time is the time per frame.
    for (auto _ : state) engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
}
BENCHMARK(BM_PlaySceneFrame)->Unit(benchmark::kMicrosecond);

void BM_PushAndPopTwentyCloseUps(benchmark::State& state) {
    GameScene* game = startPlayScene();
    if (!game) {
        state.SkipWithError("no play scene");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) game->addObjectLayer(OverThere21::create());
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        game->removeObjectLayer(20);
        engine::AutoreleasePool::getInstance().clear();
    }
    // Time per single push and pop.
    state.counters["per_push_pop"] = benchmark::Counter(static_cast<double>(state.iterations()) * 20,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PushAndPopTwentyCloseUps)->Unit(benchmark::kMicrosecond);

}  // namespace
