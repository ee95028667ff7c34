// The physics step of the busiest line-drawing level (level 12: a bird, a lift, a turning bar, a
// bouncing block, a crab, the goal and a drawn stroke) with the ball rolling, and of the busiest
// hermit-crab level (level 14 with level 15 laid out above it: walking crabs, turning balls, fish,
// a power button and two goal tapes) with the crab walking: µs per frame.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "data/ConditionIds.h"
#include "data/Constants.h"
#include "data/ProgressManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/ImageView.h"
#include "framework/GameScene.h"
#include "framework/SceneManager.h"
#include "minigames/DrawObjGame.h"
#include "minigames/YadokariWalk.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

void frames(int count) {
    for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(FRAME);
}

DrawObjGame* startBusiestLevel() {
    auto& files = engine::FileUtils::getInstance();
    files.setResourceRoot(std::string(TARNWICK_SOURCE_DIR) + "/");
    std::string writable = (std::filesystem::temp_directory_path() / "tarnwick-physics-bench/").string();
    std::filesystem::remove_all(writable);
    std::filesystem::create_directories(writable);
    files.setWritablePath(writable);
    for (const auto& path : Constants::SearchPath::LIST) files.addSearchPath(path);
    for (ProgressManager::ConditionType id :
         {ConditionIds::TUTORIAL_DONE, ConditionIds::LINE_DRAWING_TUTORIAL_SEEN,
          ConditionIds::NIGHT_TOWN_OPENING_SEEN, ConditionIds::HOTEL_NIGHT_OPENING_SEEN,
          ConditionIds::HOTEL_DAY_OPENING_SEEN, ConditionIds::DAY_TOWN_OPENING_SEEN,
          ConditionIds::BEACH_OPENING_SEEN})
        ProgressManager::getInstance()->getCondition(id)->complate();
    engine::Director::getInstance()->runWithScene(SceneManager::getInstance()->scene(SceneManager::GAME));
    frames(180);
    auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer());
    if (!game) return nullptr;
    // The story builds the stored level at once.
    engine::UserDefault::getInstance().setIntegerForKey(DrawObjGame::LEVEL_KEY, DrawObjGame::MAX_LEVEL);
    DrawObjGame* draw = DrawObjGame::create();
    if (!draw) return nullptr;
    game->addObjectLayer(draw);
    frames(1);
    // The level's stored stroke, as the hooks receive it, then the ball let go.
    const engine::Vec2 from(68, 961), to(490, 325);
    draw->touch(from);
    for (int k = 1; k <= 25; ++k) draw->touchMoved(from + (to - from) * (static_cast<float>(k) / 25.0f));
    draw->touchEnded(to);
    if (!draw->getBall() || !draw->getBall()->getPhysicsBody()) return nullptr;
    draw->getBall()->getPhysicsBody()->setDynamic(true);
    SceneManager::getInstance()->setGravity(engine::Vec2(0, -550), 1.0f);
    return draw;
}

void BM_LineDrawingBusiestLevelPhysicsStep(benchmark::State& state) {
    DrawObjGame* game = startBusiestLevel();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!game || !scene || !scene->getPhysicsWorld()) {
        state.SkipWithError("no level 12 on a physics scene");
        return;
    }
    engine::PhysicsWorld* world = scene->getPhysicsWorld();
    // The world's own step, one frame each; the reported time is per frame.
    for (auto _ : state) world->step(FRAME);
}
BENCHMARK(BM_LineDrawingBusiestLevelPhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(600);

YadokariWalk* startBusiestCrabLevel() {
    auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer());
    if (!game) {
        startBusiestLevel();
        game = dynamic_cast<GameScene*>(SceneManager::getInstance()->getMainLayer());
    }
    if (!game) return nullptr;
    // The story builds the stored level and the next one above it at once.
    engine::UserDefault::getInstance().setIntegerForKey(YadokariWalk::LEVEL_KEY, 14);
    YadokariWalk* walk = YadokariWalk::create();
    if (!walk) return nullptr;
    game->addObjectLayer(walk);
    frames(1);
    return walk;
}

void BM_CrabPathBusiestLevelPhysicsStep(benchmark::State& state) {
    YadokariWalk* game = startBusiestCrabLevel();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!game || !scene || !scene->getPhysicsWorld()) {
        state.SkipWithError("no crab level 14 on a physics scene");
        return;
    }
    engine::PhysicsWorld* world = scene->getPhysicsWorld();
    engine::ui::ImageView* crab = game->getCrab();
    int frame = 0;
    // The crab walks up and down the left edge as a path moves it, the walking crabs step, and
    // the world steps once: one frame each.
    for (auto _ : state) {
        const float t = static_cast<float>(frame++ % 240) / 240.0f;
        crab->setPosition(engine::Vec2(90.0f, 350.0f + 600.0f * (t < 0.5f ? 2 * t : 2 - 2 * t)));
        game->update(FRAME);
        world->step(FRAME);
    }
}
BENCHMARK(BM_CrabPathBusiestLevelPhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
