#pragma once
// The hotel room at night with a view-6 close-up pushed over it (or reached through its spots),
// played through the driver: taps by node path, drags by points and items dragged from the bar.
// The close-up helpers are the night town's, on a play scene started in the hotel.

#include <string>
#include <vector>

#include "../../night_town/view3/View3Fixture.h"
#include "engine/testing/Driver.h"

namespace view6test {

class View6Test : public view3test::View3Test {
protected:
    static constexpr int INK_PEN = 1032;

    void SetUp() override {
        View3Test::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::CLOCK_NEEDLE, SM::PEN_KNOCK, SM::KNOCK, SM::DOOR_OPEN_OLD})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }
    // The play scene in the hotel at night (the ink pen used), with the close-up pushed over the room.
    template <typename T>
    T* openHotel(playtest::Progress progress = {}, const std::vector<int>& got = {}) {
        progress.used.push_back(INK_PEN);
        return openOver<T>(progress, got);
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
