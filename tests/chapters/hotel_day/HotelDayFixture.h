#pragma once
// The play scene in the hotel by day as the hotel at night's end leaves it (condition 2084
// complete; the tutorial and the earlier openings done), driven through the engine's real
// dispatch: taps by node path, turns with the footer's arrows, items dragged from the bar. It
// builds on the hotel at night's close-up fixture (items used by drop or tap, the game ended
// mid-sequence, the bar, the sounds and the progress reads).

#include <string>
#include <vector>

#include "../hotel_night/bath/HotelCloseUpFixture.h"
#include "chapters/hotel_day/HotelDaytime9_12.h"
#include "chapters/hotel_day/Opening3.h"
#include "engine/base/Log.h"

namespace hoteldaytest {

class HotelDayTest : public hotelcloseup::HotelCloseUpTest {
protected:
    static constexpr int HOTEL_DAY_REACHED = 2084;
    static constexpr int DAY_OPENING_SEEN = 2126;
    static constexpr const char* DAY_ROOM = "HotelDaytime9_12";

    void SetUp() override {
        HotelCloseUpTest::SetUp();
        roomName = DAY_ROOM;
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::BELL, SM::CLOCK, SM::DOWN_MAN, SM::OPEN_RANGE, SM::ITEM_GET, SM::DOOR_OPEN})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }

    // The play scene in the hotel by day with the progress on top of the chapter's start. With
    // `openingSeen` (condition 2126) the room is on top 2 s in; without it, Opening3 is on top.
    GameScene* startDay(const playtest::Progress& progress = {}, bool openingSeen = true,
                        const std::vector<int>& got = {}) {
        for (int item : got) ItemManager::getInstance()->getItem(item)->obtainItem();
        ProgressManager* conditions = ProgressManager::getInstance();
        for (int id : {hotelnight::HotelNightTest::OPENING_SEEN, HOTEL_DAY_REACHED}) conditions->getCondition(id)->complate();
        if (openingSeen) conditions->getCondition(DAY_OPENING_SEEN)->complate();
        GameScene* scene = startHotel(progress, false);
        if (openingSeen) seconds(1.8);
        return scene;
    }
    // A close-up pushed over the room of the hotel by day.
    template <typename T>
    T* openOverDay(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        startDay(progress, true, got);
        return pushOver<T>();
    }
    static HotelDaytime9_12* dayRoom() { return dynamic_cast<HotelDaytime9_12*>(bottomRoom()); }
    // A lock names its layer after its class, above its scene file's root of the same name.
    static std::string lockPath(const std::string& lock, const std::string& node) {
        return "GameScene/layer/" + lock + "/" + lock + "/front/" + node;
    }
    // A bar lock's button pressed that many times, 0.05 s apart.
    ::testing::AssertionResult pressBar(const std::string& lock, int button, int times = 1) {
        for (int k = 0; k < times; ++k) {
            ::testing::AssertionResult result = tapPath(lockPath(lock, std::to_string(button)));
            seconds(0.05);
            if (!result) return result;
        }
        return ::testing::AssertionSuccess();
    }
    // The state a bar lock's button shows: its one visible picture of 1 to `pictures`, 0 for none,
    // -1 for more than one.
    static int barShown(const std::string& lock, int button, int pictures = 4) {
        engine::Node* b = engine::Driver::find(lockPath(lock, std::to_string(button)));
        int state = 0, count = 0;
        for (int k = 1; k <= pictures; ++k)
            if (b && b->getChildByName(std::to_string(k))->isVisible()) {
                state = k;
                ++count;
            }
        return count > 1 ? -1 : state;
    }
    // Log lines that tell of a fault: a missing node, a refused step, a failed build.
    static std::vector<std::string> faultLines() {
        std::vector<std::string> faults;
        for (const std::string& line : engine::Log::lines())
            for (const char* sign : {"no node", "not built", "no longer on top", "missing", "fail", "ignored"})
                if (line.find(sign) != std::string::npos) faults.push_back(line);
        return faults;
    }
};

}  // namespace hoteldaytest
