#pragma once
// The play scene in the day town (the hotel by day ended with item 1061 used, the openings seen)
// with the trash corner's, the bus stop's and the bench's close-ups pushed over the room and
// played through the driver: taps by node path, the locks' keys and digits, items dragged from
// the bar or selected and tapped. It builds on the hotel by day's fixture.

#include <string>
#include <vector>

#include "../room/DayTownFixture.h"
#include "engine/ui/Button.h"

namespace bustest {

class BusTest : public daytowntest::DayTownTest {
protected:

    void SetUp() override {
        DayTownTest::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::PUG, SM::CUTTER, SM::ITEM_GET, SM::DOOR_OPEN_LIGHT})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }

    // The play scene in the day town with the progress, the room on top and its buttons shown.
    GameScene* startDayTown(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        GameScene* scene = startTown(progress, true, got);
        engine::AudioEngine::getInstance().clearPlayed();
        return scene;
    }
    template <typename T>
    T* openDay(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        startDayTown(progress, got);
        return pushOver<T>();
    }

    // Digits entered as a player would: each button pressed until it shows its digit.
    void enterDigits(const std::string& lock, const std::vector<int>& digits) {
        for (size_t i = 0; i < digits.size(); ++i) {
            for (int presses = 0; presses < 10 && digitShown(lock, static_cast<int>(i) + 1) != digits[i]; ++presses)
                ASSERT_TRUE(pressKey(lock, static_cast<int>(i) + 1));
            ASSERT_EQ(digitShown(lock, static_cast<int>(i) + 1), digits[i]);
        }
    }
    static int digitShown(const std::string& lock, int button) {
        auto* b = dynamic_cast<engine::ui::Button*>(engine::Driver::find(keyPath(lock, button)));
        return b ? std::stoi(b->getTitleText()) : -1;
    }
    static bool onTop(const std::string& layer) { return namedOnTop(layer); }
    static bool takeable(const std::string& layer, const std::string& node) {
        auto* item = dynamic_cast<engine::ui::Widget*>(nodeIn(layer, node));
        return item && item->isVisible() && item->isTouchEnabled();
    }
};

}  // namespace bustest
