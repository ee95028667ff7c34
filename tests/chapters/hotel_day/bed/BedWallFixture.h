#pragma once
// The hotel by day (the night's phone, item 1032, used; the clock of the night, condition 2084,
// solved; its opening seen) with the bed wall's close-ups pushed over the room, played through
// the driver: taps by node path, drags of the finger and items dragged from the bar.

#include <string>
#include <vector>

#include "../HotelDayFixture.h"
#include "chapters/hotel_day/HotelDaytime9_12.h"

namespace hoteldaybed {

class BedWallTest : public hoteldaytest::HotelDayTest {
protected:
    void SetUp() override {
        HotelDayTest::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::DIAL_LONG, SM::RANGE, SM::GREATE, SM::DRAWER_OPEN, SM::DOOR_CLOSE_LIGHT})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }

    // The play scene in the hotel by day with the progress on top of the chapter's start, the room
    // on top and the header and footer shown.
    GameScene* startDay(const playtest::Progress& progress = {}) { return HotelDayTest::startDay(progress); }
    // A close-up pushed over the room; `got`: items picked up before (not used unless the
    // progress says so).
    template <typename T>
    T* openDay(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        for (int item : got) ItemManager::getInstance()->getItem(item)->obtainItem();
        startDay(progress);
        return pushOver<T>();
    }
    static bool roomIsHotelByDay() { return dayRoom() != nullptr; }
    template <typename T>
    static bool isTop() {
        return top<T>() != nullptr;
    }
    // The node's centre on the screen.
    static engine::Vec2 pointIn(const std::string& layer, const std::string& node) {
        engine::Node* n = nodeIn(layer, node);
        return n ? engine::Driver::worldCentre(n) : engine::Vec2(-1000, -1000);
    }
    // Waits frame by frame, at most `limit` seconds, until the test holds.
    template <typename Test>
    bool waitFor(Test test, double limit) {
        for (int frame = 0; frame < static_cast<int>(limit * 60) && !test(); ++frame) seconds(1.0 / 60);
        return test();
    }
};

}  // namespace hoteldaybed
