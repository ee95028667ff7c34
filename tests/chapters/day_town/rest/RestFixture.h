#pragma once
// The play scene in the town by day (the hotel by day's telephone used, item 1061; the chapter's
// opening seen) with the front view's restaurant, guitarist, board, tuk-tuk and monkey close-ups
// pushed over the room and played through the driver: taps by node path, items dragged from the
// bar or selected and tapped, the waiter's place and the guitar case's bars set back around each
// test.

#include <string>
#include <vector>

#include "../room/DayTownFixture.h"
#include "chapters/day_town/GuitarCaseInput13.h"
#include "chapters/day_town/KarsunDaytime13_16.h"
#include "chapters/day_town/Restaurant13.h"

namespace resttest {

class RestTest : public daytowntest::DayTownTest {
protected:

    void SetUp() override {
        DayTownTest::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::CALL_BELL, SM::TEA_SHORT, SM::BTN_CUTE, SM::GREATE, SM::CORK, SM::ERASER, SM::CHALK,
                                  SM::BELL_RESTAURANT, SM::MONKEY, SM::VANITY_BTN, SM::CORRECT, SM::DOOR_OPEN_LIGHT})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
        Restaurant13::WaiterPosition = Restaurant13::CENTER;
        GuitarCaseInput13::currentBarList = GuitarCaseInput13::DEFAULT_BAR_LIST;
    }
    void TearDown() override {
        Restaurant13::WaiterPosition = Restaurant13::CENTER;
        GuitarCaseInput13::currentBarList = GuitarCaseInput13::DEFAULT_BAR_LIST;
        DayTownTest::TearDown();
    }

    // The day town's room on top, 2 s in; `got`: items picked up before (not used unless
    // `progress` says so).
    GameScene* startDayTown(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        return startTown(progress, true, got);
    }
    // A close-up of the front view pushed over the day town's room.
    template <typename T>
    T* openOverTown(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        startDayTown(progress, got);
        EXPECT_NE(dynamic_cast<KarsunDaytime13_16*>(bottomRoom()), nullptr) << "the day town is built";
        return pushOver<T>();
    }
    // A tap on the node that is to push the close-up T.
    template <typename T>
    ::testing::AssertionResult opens(const std::string& layer, const std::string& node, double after = 0.2) {
        ::testing::AssertionResult tapped = tapIn(layer, node, after);
        if (!tapped) return tapped;
        if (!top<T>()) return ::testing::AssertionFailure() << layer << "/" << node << " did not open " << T::LAYER_NAME;
        return ::testing::AssertionSuccess();
    }
};

}  // namespace resttest
