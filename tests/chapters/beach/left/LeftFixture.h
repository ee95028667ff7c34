#pragma once
// The play scene at the beach (the day town ended with item 1082, the beach's opening seen) with
// the close-ups of the left wall (view 19) pushed over the room as its spots do, played through
// the driver: taps by node path, items dragged from the bar or selected and tapped, the locks
// through their buttons, the rally by a finger held on the screen. It starts the beach through
// the beach's group fixture.

#include <string>
#include <vector>

#include "../BeachFixture.h"
#include "chapters/beach/BeachView19.h"
#include "chapters/beach/CameraManBagInput19.h"
#include "chapters/beach/CoolerBoxInput19.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/testing/Driver.h"

namespace lefttest {

class LeftTest : public beachtest::BeachGroupTest {
protected:
    void SetUp() override {
        BeachGroupTest::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound :
             {SM::BEACH_BALL, SM::BOMB2, SM::DHUKUSHI, SM::SCOOP, SM::GREATE, SM::AIRPOMP, SM::CAMERA_1})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
        // Statics of the app's run: every test starts as a fresh start of the app.
        CameraManBagInput19::currentPasswords = CameraManBagInput19::DEFAULT_PASSWORDS;
        CoolerBoxInput19::currentPasswords = CoolerBoxInput19::DEFAULT_PASSWORDS;
    }

    // A digit button pressed until it shows the digit (at most ten presses).
    void setDigits(const std::string& lock, const std::vector<int>& digits, double gap = 0.05) {
        for (size_t i = 0; i < digits.size(); ++i) {
            const std::string button = std::to_string(i + 1);
            for (int presses = 0; presses < 10 && titleIn(lock, button) != std::to_string(digits[i]); ++presses)
                ASSERT_TRUE(pressIn(lock, button, gap));
            ASSERT_EQ(titleIn(lock, button), std::to_string(digits[i])) << lock << " button " << button;
        }
    }

    // Fourteen items in the bar, the first ones given, then others not of this wall.
    void fillBar(const std::vector<int>& first = {}) {
        std::vector<int> items = first;
        for (int item = 1113; items.size() < 14; ++item) items.push_back(item);
        for (int item : items) ASSERT_TRUE(testsupport::holdItem(item)) << item;
        seconds(0.1);
    }
    static bool fullBarWarning() { return engine::Driver::find("GameScene/FrameLayer") != nullptr; }

    // The rally's flying ball and a point of the beach view that takes no tap of its own.
    static engine::Node* flyingBall() { return nodeIn("BeachView19", "ball_only"); }
    static float ballScale() {
        engine::Node* ball = flyingBall();
        return ball ? ball->getScaleX() : -1.0f;
    }
    static engine::Vec2 skyPoint() { return engine::Driver::worldCentre(nodeIn("BeachView19", "iruka2")); }
    // Frames until the flying ball's scale passes the value, at most the seconds.
    void untilScale(float scale, double limit) {
        for (int frame = 0; frame < static_cast<int>(limit * 60) && ballScale() <= scale; ++frame) seconds(1.0 / 60);
    }
    static BeachView19* beachView() { return dynamic_cast<BeachView19*>(game()->getCurrentObjectLayer()); }
    // Frames until the served ball is in flight and its scale has passed the value.
    void untilServedPast(float scale, double limit = 8.0) {
        for (int frame = 0; frame < static_cast<int>(limit * 60); ++frame) {
            BeachView19* view = beachView();
            if (!view || (view->inFlight && ballScale() > scale)) return;
            seconds(1.0 / 60);
        }
    }
    // A player's return: the finger comes down in the window and sweeps up for a few frames.
    void swing(unsigned steps = 6) {
        untilServedPast(BeachView19::WINDOW_LOW + 0.05f);
        ASSERT_GT(ballScale(), BeachView19::WINDOW_LOW);
        ASSERT_LT(ballScale(), BeachView19::WINDOW_HIGH);
        const engine::Vec2 from = skyPoint();
        engine::Driver::Result result = engine::Driver().drag(from, engine::Vec2(from.x, from.y + 60), steps);
        ASSERT_TRUE(result) << result.message;
    }
};

}  // namespace lefttest
