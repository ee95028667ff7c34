#pragma once
// The line-drawing game on the settled play scene, played through the driver's touches: a stroke
// is a polyline cut into moves of at most STEP points, one move per frame; the ball is released
// by a tap on its centre.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Vec2.h"
#include "engine/io/UserDefault.h"
#include "engine/testing/Driver.h"
#include "engine/ui/ImageView.h"
#include "framework/minigame/MiniGameFixture.h"
#include "minigames/DrawObjGame.h"

namespace linetest {

using Stroke = std::vector<engine::Vec2>;

class LineTest : public minigametest::MiniGameTest {
protected:
    static constexpr float STEP = 30.0f;
    // A released ball settles or is lost well within this.
    static constexpr int PLAY_FRAMES = 60 * 12;

    static int storedLevel() { return engine::UserDefault::getInstance().getIntegerForKey(DrawObjGame::LEVEL_KEY); }
    static void storeLevel(int level) {
        engine::UserDefault::getInstance().setIntegerForKey(DrawObjGame::LEVEL_KEY, level);
    }

    // Opens the game with the key at `level` (0: no key); replay with the story cleared. The
    // tutorial condition is complete unless `tutorialSeen` is false.
    DrawObjGame* open(int level, bool replay = false, bool tutorialSeen = true) {
        if (level > 0) storeLevel(level);
        if (tutorialSeen) complete(DrawObjGame::TUTORIAL_CONDITION);
        if (replay) complete(STORY_CLEARED);
        game = push(DrawObjGame::create());
        return game;
    }

    // Replay with levels 1 .. unlocked open: the panel's button n, then the rebuild behind the
    // fade (3 s) and the level's card.
    void openReplayLevel(int n, int unlocked) {
        storeLevel(unlocked);
        open(0, true);
        seconds(0.2);
        ASSERT_TRUE(game->getLevelPanel()->isVisible());
        chooseLevel(n);
    }
    void chooseLevel(int n) {
        engine::Node* button = game->getLevelPanel()->getChildByName(std::to_string(n));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(driver.tap(engine::Driver::worldCentre(button)));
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
        seconds(2.1);
        ASSERT_TRUE(card->isTouchEnabled());
        ASSERT_TRUE(driver.tap(engine::Driver::worldCentre(card)));
        seconds(1.1);
    }

    void draw(const Stroke& stroke) {
        ASSERT_FALSE(stroke.empty());
        ASSERT_TRUE(driver.touchDown(stroke.front()));
        driver.step();
        for (size_t i = 1; i < stroke.size(); ++i) {
            const engine::Vec2 from = stroke[i - 1];
            const engine::Vec2 to = stroke[i];
            const float length = from.distance(to);
            const int moves = std::max(1, static_cast<int>(std::ceil(length / STEP)));
            for (int k = 1; k <= moves; ++k) {
                ASSERT_TRUE(driver.touchMove(from + (to - from) * (static_cast<float>(k) / static_cast<float>(moves))));
                driver.step();
            }
        }
        ASSERT_TRUE(driver.touchUp(stroke.back()));
        driver.step();
    }

    engine::Vec2 ballCentre() const { return engine::Driver::worldCentre(game->getBall()); }
    void releaseBall() {
        ASSERT_NE(game->getBall(), nullptr);
        ASSERT_TRUE(driver.tap(ballCentre()));
    }

    // Frames until the stored level passes `level` (the game's own goal path), or none.
    std::optional<int> framesToGoal(int level, int limit = PLAY_FRAMES) {
        for (int frame = 0; frame < limit; ++frame) {
            if (storedLevel() > level) return frame;
            driver.step();
        }
        return std::nullopt;
    }

    // The ball's centre, one point per frame, for `count` frames.
    std::vector<engine::Vec2> ballPath(int count) {
        std::vector<engine::Vec2> path;
        for (int frame = 0; frame < count; ++frame) {
            path.push_back(game->getBall()->getPosition());
            driver.step();
        }
        return path;
    }

    engine::Driver driver;
    DrawObjGame* game = nullptr;
};

}  // namespace linetest
