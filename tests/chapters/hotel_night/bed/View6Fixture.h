#pragma once
// The hotel room at night with a view-6 close-up pushed over it or reached through the room's
// right wall, played through the driver: taps by node path, one-finger gestures by points and
// items dragged from the bar.

#include <string>
#include <vector>

#include "../HotelNightFixture.h"
#include "engine/testing/Driver.h"

namespace view6test {

class View6Test : public hotelnight::HotelNightTest {
protected:
    void SetUp() override {
        HotelNightTest::SetUp();
        writableFile(std::string(SoundManager::SOUND_FOLDER) + SoundManager::fileName::DOOR_OPEN);
    }
    // The node's centre on the screen.
    static engine::Vec2 pointIn(const std::string& layer, const std::string& node) {
        engine::Node* n = nodeIn(layer, node);
        return n ? engine::Driver::worldCentre(n) : engine::Vec2(-1000, -1000);
    }
};

}  // namespace view6test
