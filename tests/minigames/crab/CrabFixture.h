#pragma once
// The hermit-crab game on the settled play scene, played through the driver's touches: a path
// starts with a press on the crab and is a polyline cut into moves of at most STEP points, one
// move per frame; the crab walks it once the finger lifts.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/testing/Driver.h"
#include "minigames/PhysicsGameFixture.h"
#include "minigames/YadokariWalk.h"

namespace crabtest {

using Path = std::vector<engine::Vec2>;
using physicsgametest::openDialog;
using physicsgametest::WriteCase;
using physicsgametest::writeCaseName;

class CrabTest : public physicsgametest::PhysicsGameTest<YadokariWalk> {
protected:
    // A walk across the screen ends well within this.
    static constexpr int WALK_FRAMES = 60 * 10;

    // The panel's button n, tapped by its path.
    void tapLevelButton(int n) override {
        const std::string path = "GameScene/layer/YadokariWalk/level/" + std::to_string(n);
        ASSERT_TRUE(driver.tap(path)) << path;
    }
    double cardSeconds() const override { return 1.1; }
    void afterCard() override { ASSERT_TRUE(game->getCrab()->isTouchEnabled()); }

    engine::Vec2 crabCentre() const { return engine::Driver::worldCentre(game->getCrab()); }

    // A press on the crab, then the path's moves, then the lift at its last point.
    void draw(const Path& path) { drawFrom(crabCentre(), path); }

    std::optional<int> framesToGoal(int level, int limit = WALK_FRAMES) { return framesPastLevel(level, limit); }

    // Steps until the condition holds; false after `limit` frames.
    bool waitUntil(const std::function<bool()>& condition, int limit = 60 * 30) {
        for (int frame = 0; frame < limit; ++frame) {
            if (condition()) return true;
            driver.step();
        }
        return condition();
    }

    // Steps while the level is played; the frames run.
    int playOut(int limit = WALK_FRAMES) {
        int frame = 0;
        for (; frame < limit && game->isPlaying(); ++frame) driver.step();
        return frame;
    }
};

}  // namespace crabtest
