#pragma once
// The play scene in the town by day (the hotel by day ended with item 1061, the openings seen)
// with the close-ups of view 14's elephant, suitcases, camera and cooler box pushed over the room
// as its spots do, played through the driver: taps by node path, items dragged from the bar or
// selected and tapped, the locks through their buttons. It starts the town through the day
// town's fixture.

#include <string>
#include <vector>

#include "../room/DayTownFixture.h"
#include "chapters/day_town/SuitcaseYellowInput14.h"
#include "chapters/day_town/SuitcaseYellowManInput14.h"

namespace elephtest {

class ElephTest : public daytowntest::DayTownTest {
protected:
    void SetUp() override {
        DayTownTest::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::INK, SM::BOMB, SM::CAMERA_1, SM::VANITY_BTN, SM::CORRECT, SM::DOOR_OPEN_LIGHT})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
        // Statics of the app's run: every test starts as a fresh start of the app.
        SuitcaseYellowManInput14::currentBarList = SuitcaseYellowManInput14::DEFAULT_BAR_LIST;
        SuitcaseYellowInput14::currentBarList = SuitcaseYellowInput14::DEFAULT_BAR_LIST;
    }

    // The play scene in the day town with the progress, the room on top and the sounds of the
    // start forgotten; `got`: items picked up before.
    GameScene* startTown(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        GameScene* scene = DayTownTest::startTown(progress, true, got);
        engine::AudioEngine::getInstance().clearPlayed();
        return scene;
    }
    template <typename T>
    T* openTown(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        startTown(progress, got);
        return pushOver<T>();
    }

    // Bar button "1".."4" pressed until it shows the state.
    static int barState(const std::string& lock, int button) {
        engine::Node* b = engine::Driver::find(lockPath(lock, std::to_string(button)));
        return b ? b->getTag() : -1;
    }
    void setBars(const std::string& lock, const std::vector<int>& states) {
        for (size_t i = 0; i < states.size(); ++i) {
            const int button = static_cast<int>(i) + 1;
            for (int presses = 0; presses < 5 && barState(lock, button) != states[i]; ++presses)
                ASSERT_TRUE(pressIn(lock, std::to_string(button), 0.05));
            ASSERT_EQ(barState(lock, button), states[i]) << lock << " button " << button;
        }
    }
    // A cooler-box key, past its 0.1 s away after a press.
    ::testing::AssertionResult pressCooler(int key) {
        return pressIn("CoolerBoxInput14", "touch_" + std::to_string(key), 0.15);
    }
    void pressCoolerRun(const std::vector<int>& keys) {
        for (int key : keys) ASSERT_TRUE(pressCooler(key));
    }
};

}  // namespace elephtest
