// One frame of the play scene with the memo pad open over the night-town room, holding 5,000
// stroke segments drawn through touches.

#include <benchmark/benchmark.h>

#include "BenchPlayScene.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "framework/GameScene.h"
#include "ui/MemoLayer.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int STROKES = 50;
constexpr int SEGMENTS_PER_STROKE = 100;

void frames(int count) {
    for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(FRAME);
}

MemoLayer* openPadWithSegments() {
    GameScene* game = bench::startPlayScene("tarnwick-memo-bench");
    if (!game) return nullptr;

    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // The edge swipe opens the pad.
    dispatcher->touchBegan(0, engine::Vec2(630, 700));
    for (int x = 620; x >= 450; x -= 10) dispatcher->touchMoved(0, engine::Vec2(static_cast<float>(x), 700));
    dispatcher->touchEnded(0, engine::Vec2(450, 700));
    frames(30);
    auto* pad = dynamic_cast<MemoLayer*>(game->getChildByName(MemoLayer::NAME));
    if (!pad) return nullptr;
    for (int stroke = 0; stroke < STROKES; ++stroke) {
        float y = 300.0f + 15.0f * static_cast<float>(stroke);
        dispatcher->touchBegan(0, engine::Vec2(20, y));
        // The first move only records its point; each later one draws a segment.
        for (int i = 0; i <= SEGMENTS_PER_STROKE; ++i)
            dispatcher->touchMoved(0, engine::Vec2(20.0f + 6.0f * static_cast<float>(i), y + static_cast<float>(i % 7)));
        dispatcher->touchEnded(0, engine::Vec2(20.0f + 6.0f * SEGMENTS_PER_STROKE, y));
    }
    frames(1);
    return pad;
}

void BM_PlaySceneFrameWithMemoOf5000Segments(benchmark::State& state) {
    MemoLayer* pad = openPadWithSegments();
    int segments = 0;
    if (pad) {
        for (engine::Node* child : pad->canvas->getChildren()) segments += child->getTag() >= 0;
    }
    if (segments != STROKES * SEGMENTS_PER_STROKE) {
        state.SkipWithError("the pad does not hold 5,000 segments");
        return;
    }
    // The reported time is the time per frame.
    for (auto _ : state) engine::Director::getInstance()->mainLoop(FRAME);
    state.counters["segments"] = segments;
}
BENCHMARK(BM_PlaySceneFrameWithMemoOf5000Segments)->Unit(benchmark::kMicrosecond);

}  // namespace
