#pragma once
// The line-drawing game on the settled play scene, played through the driver's touches: a stroke
// is a polyline cut into moves of at most STEP points, one move per frame; the ball is released
// by a tap on its centre.

#include <optional>
#include <string>
#include <vector>

#include "data/ConditionIds.h"
#include "engine/base/Log.h"
#include "engine/base/Vec2.h"
#include "engine/testing/Driver.h"
#include "minigames/DrawObjGame.h"
#include "minigames/PhysicsGameFixture.h"

namespace linetest {

using Stroke = std::vector<engine::Vec2>;
using physicsgametest::openDialog;
using physicsgametest::WriteCase;
using physicsgametest::writeCaseName;

class LineTest : public physicsgametest::PhysicsGameTest<DrawObjGame> {
protected:
    // A released ball settles or is lost well within this.
    static constexpr int PLAY_FRAMES = 60 * 12;

    // Opens the game with the key at `level` (0: no key); replay with the story cleared. The
    // tutorial condition is complete unless `tutorialSeen` is false.
    DrawObjGame* open(int level, bool replay = false, bool tutorialSeen = true) {
        if (tutorialSeen) complete(ConditionIds::LINE_DRAWING_TUTORIAL_SEEN);
        return PhysicsGameTest::open(level, replay);
    }
    void openForReplay() override { open(0, true); }

    // The panel's button n, tapped at its centre.
    void tapLevelButton(int n) override {
        engine::Node* button = game->getLevelPanel()->getChildByName(std::to_string(n));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(driver.tap(engine::Driver::worldCentre(button)));
    }
    double cardSeconds() const override { return 2.1; }

    // A press at the stroke's first point, its moves, and the lift at its last.
    void draw(const Stroke& stroke) {
        ASSERT_FALSE(stroke.empty());
        drawFrom(stroke.front(), Stroke(stroke.begin() + 1, stroke.end()));
    }

    engine::Vec2 ballCentre() const { return engine::Driver::worldCentre(game->getBall()); }
    void releaseBall() {
        ASSERT_NE(game->getBall(), nullptr);
        ASSERT_TRUE(driver.tap(ballCentre()));
    }

    std::optional<int> framesToGoal(int level, int limit = PLAY_FRAMES) { return framesPastLevel(level, limit); }

    // The ball's centre, one point per frame, for `count` frames.
    std::vector<engine::Vec2> ballPath(int count) {
        std::vector<engine::Vec2> path;
        for (int frame = 0; frame < count; ++frame) {
            path.push_back(game->getBall()->getPosition());
            driver.step();
        }
        return path;
    }
};

}  // namespace linetest
