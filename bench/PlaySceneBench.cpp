// One frame of the play scene with the night-town room and the inventory bar, and a push and pop
// of 20 close-ups over it: built from the scene file's remembered tree, and, for comparison in the
// same run, with the file parsed again at every open.

#include <benchmark/benchmark.h>

#include "BenchPlayScene.h"
#include "chapters/evening_town/OverThere21.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/io/SceneFileCache.h"
#include "framework/GameScene.h"

namespace {

GameScene* startPlayScene() { return bench::startPlayScene("tarnwick-play-bench"); }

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

void pushAndPopTwentyCloseUps(benchmark::State& state, bool parseEachTime) {
    GameScene* game = startPlayScene();
    if (!game) {
        state.SkipWithError("no play scene");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            if (parseEachTime) engine::SceneFileCache::destroyInstance();
            game->addObjectLayer(OverThere21::create());
        }
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        game->removeObjectLayer(20);
        engine::AutoreleasePool::getInstance().clear();
    }
    // Time per single push and pop.
    state.counters["per_push_pop"] = benchmark::Counter(static_cast<double>(state.iterations()) * 20,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PushAndPopTwentyCloseUps(benchmark::State& state) { pushAndPopTwentyCloseUps(state, false); }
BENCHMARK(BM_PushAndPopTwentyCloseUps)->Unit(benchmark::kMicrosecond);

void BM_PushAndPopTwentyCloseUpsParsedEachTime(benchmark::State& state) { pushAndPopTwentyCloseUps(state, true); }
BENCHMARK(BM_PushAndPopTwentyCloseUpsParsedEachTime)->Unit(benchmark::kMicrosecond);

}  // namespace
