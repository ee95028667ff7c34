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
    // One finger: down at the first point, a move a frame to each next one, up at the last unless kept down.
    void gesture(const std::vector<engine::Vec2>& points, bool lift = true) {
        engine::Driver driver;
        ASSERT_TRUE(driver.touchDown(points.front()));
        seconds(0.02);
        for (size_t i = 1; i < points.size(); ++i) {
            ASSERT_TRUE(driver.touchMove(points[i]));
            seconds(0.02);
        }
        if (lift) {
            ASSERT_TRUE(driver.touchUp(points.back()));
            seconds(0.02);
        }
    }
};

}  // namespace view6test
