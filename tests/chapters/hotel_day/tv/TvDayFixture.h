#pragma once
// The play scene in the hotel by day (condition 2084 complete, its opening seen) with the TV
// board's and the beach's close-ups pushed over the room, played through the driver: taps by
// node path, the locks' keys, items dragged from the bar or selected and tapped. It builds on the
// hotel by day's fixture (bar, drops, kills, sounds, progress as it lies on disk).

#include <string>
#include <vector>

#include "../HotelDayFixture.h"
#include "chapters/hotel_day/HotelDaytime9_12.h"

namespace tvday {

class TvDayTest : public hoteldaytest::HotelDayTest {
protected:
    void SetUp() override {
        HotelDayTest::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::CART, SM::CALL_BELL, SM::BREAK_GLASS, SM::CUSHION, SM::GREATE, SM::CLOSE_BOOK,
                                  SM::AIRPOMP, SM::ITEM_MIX, SM::ITEM_GET})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }

    // The play scene in the hotel by day with the progress, the room on top and its buttons shown.
    GameScene* startDay(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        GameScene* scene = HotelDayTest::startDay(progress, true, got);
        engine::AudioEngine::getInstance().clearPlayed();
        return scene;
    }
    // A close-up of the chapter pushed over the room after the start.
    template <typename T>
    T* openDay(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        startDay(progress, got);
        return pushOver<T>();
    }
    static HotelDaytime9_12* room() { return dayRoom(); }
    // The scale of a cabinet's door.
    static float doorScale(const std::string& cabinet) {
        engine::Node* door = nodeIn(cabinet, "open");
        return door ? door->getScaleX() : -1.0f;
    }
    static bool itemTakeable(const std::string& cabinet) {
        auto* item = dynamic_cast<engine::ui::Widget*>(nodeIn(cabinet, "open/item"));
        return item && item->isVisible() && item->isTouchEnabled();
    }
};

}  // namespace tvday
