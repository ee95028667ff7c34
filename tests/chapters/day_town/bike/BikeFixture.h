#pragma once
// The play scene in the town by day (the hotel by day ended with the handset, item 1061, used;
// the chapter's opening seen), its close-ups of the back and left walls pushed over the room and
// played through the driver: taps by node path, items dragged from the bar, locks through their
// buttons.

#include <string>
#include <vector>

#include "../room/DayTownFixture.h"
#include "chapters/day_town/BikeInput16.h"
#include "chapters/day_town/ToolboxInput15.h"

namespace daytownbike {

class BikeTest : public daytowntest::DayTownTest {
protected:
    void SetUp() override {
        DayTownTest::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::BICYCLE_BELL, SM::INK, SM::WATER_CLOSE, SM::CLEANER, SM::DOOR_OPEN_LIGHT})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }
    // The play scene in the town by day, the room on top; `got`: items picked up before.
    GameScene* startTown(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        return DayTownTest::startTown(progress, true, got);
    }
    // A close-up of the group pushed over the room, as the room's spot pushes it.
    template <typename T>
    T* openTown(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        startTown(progress, got);
        return pushOver<T>();
    }
    ::testing::AssertionResult press(const std::string& lock, int button, int times = 1) {
        for (int k = 0; k < times; ++k) {
            ::testing::AssertionResult result = pressIn(lock, std::to_string(button), 0.05);
            if (!result) return result;
        }
        return ::testing::AssertionSuccess();
    }
    static float scaleIn(const std::string& layer, const std::string& node) {
        engine::Node* n = nodeIn(layer, node);
        return n ? n->getScale() : -1.0f;
    }
};

}  // namespace daytownbike
