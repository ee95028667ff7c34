#pragma once
// The hermit-crab game on the settled play scene, played through the driver's touches: a path
// starts with a press on the crab and is a polyline cut into moves of at most STEP points, one
// move per frame; the crab walks it once the finger lifts.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/io/UserDefault.h"
#include "engine/testing/Driver.h"
#include "engine/ui/ImageView.h"
#include "framework/minigame/MiniGameFixture.h"
#include "minigames/YadokariWalk.h"

namespace crabtest {

using Path = std::vector<engine::Vec2>;

class CrabTest : public minigametest::MiniGameTest {
protected:
    static constexpr float STEP = 30.0f;
    // A walk across the screen ends well within this.
    static constexpr int WALK_FRAMES = 60 * 10;

    static int storedLevel() { return engine::UserDefault::getInstance().getIntegerForKey(YadokariWalk::LEVEL_KEY); }
    static void storeLevel(int level) {
        engine::UserDefault::getInstance().setIntegerForKey(YadokariWalk::LEVEL_KEY, level);
    }

    // Opens the game with the key at `level` (0: no key); replay with the story cleared.
    YadokariWalk* open(int level, bool replay = false) {
        if (level > 0) storeLevel(level);
        if (replay) complete(STORY_CLEARED);
        game = push(YadokariWalk::create());
        return game;
    }

    // Replay with levels 1 .. unlocked open: the panel's button n, the rebuild behind the fade and
    // the level's card (3 s after the tap).
    void openReplayLevel(int n, int unlocked) {
        storeLevel(unlocked);
        open(0, true);
        seconds(0.2);
        ASSERT_TRUE(game->getLevelPanel()->isVisible());
        chooseLevel(n);
    }
    void chooseLevel(int n) {
        const std::string path = "GameScene/layer/YadokariWalk/level/" + std::to_string(n);
        ASSERT_TRUE(driver.tap(path)) << path;
        seconds(3.1);
        ASSERT_EQ(game->getLevel(), n);
        passCard();
    }

    // Past the level's instruction card, when it has one: waits for it and taps it away.
    void passCard() {
        engine::Node* root = game->getBase()->getChildByName("root");
        ASSERT_NE(root, nullptr);
        auto* card = dynamic_cast<engine::ui::Widget*>(root->getChildByName("black"));
        if (!card) return;
        seconds(1.1);
        ASSERT_TRUE(card->isTouchEnabled());
        ASSERT_TRUE(driver.tap(engine::Driver::worldCentre(card)));
        seconds(1.1);
        ASSERT_TRUE(game->getCrab()->isTouchEnabled());
    }

    engine::Vec2 crabCentre() const { return engine::Driver::worldCentre(game->getCrab()); }

    // A press on the crab, then the path's moves, then the lift at its last point.
    void draw(const Path& path) { drawFrom(crabCentre(), path); }
    void drawFrom(const engine::Vec2& start, const Path& path) {
        ASSERT_TRUE(driver.touchDown(start));
        driver.step();
        engine::Vec2 from = start;
        for (const engine::Vec2& to : path) {
            const int moves = std::max(1, static_cast<int>(std::ceil(from.distance(to) / STEP)));
            for (int k = 1; k <= moves; ++k) {
                ASSERT_TRUE(driver.touchMove(from + (to - from) * (static_cast<float>(k) / static_cast<float>(moves))));
                driver.step();
            }
            from = to;
        }
        ASSERT_TRUE(driver.touchUp(from));
        driver.step();
    }

    // Frames until the stored level passes `level` (the game's own goal path), or none.
    std::optional<int> framesToGoal(int level, int limit = WALK_FRAMES) {
        for (int frame = 0; frame < limit; ++frame) {
            if (storedLevel() > level) return frame;
            driver.step();
        }
        return std::nullopt;
    }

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

    engine::Driver driver;
    YadokariWalk* game = nullptr;
};

}  // namespace crabtest
