#pragma once
// The play scene at the beach (the day town ended with item 1082 used, the beach's opening seen)
// with the close-ups of its back wall pushed over the room and played through the driver: taps by
// node path, the locks' buttons, items dragged from the bar or selected and tapped. It builds on
// the day town's fixture.

#include <functional>
#include <string>
#include <vector>

#include "../BeachFixture.h"
#include "chapters/beach/CoolerBoxRedInput20.h"
#include "chapters/beach/SuitcaseDiverInput20.h"

namespace backtest {

class BackTest : public beachtest::BeachGroupTest {
protected:

    void SetUp() override {
        BeachGroupTest::SetUp();
        roomName = "Beach17_20";
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::CALL_BELL, SM::GREATE, SM::DIVING_WATER, SM::DOOR_CLOSE_LIGHT, SM::DOOR_OPEN_LIGHT,
                                  SM::KNIFE, SM::PUG, SM::VANITY_BTN, SM::CORRECT, SM::ITEM_GET})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
        resetBackStatics();
    }
    void TearDown() override {
        resetBackStatics();
        BeachGroupTest::TearDown();
    }
    static void resetBackStatics() {
        CoolerBoxRedInput20::currentBarList = CoolerBoxRedInput20::DEFAULT_BAR_LIST;
        SuitcaseDiverInput20::currentBarList = SuitcaseDiverInput20::DEFAULT_BAR_LIST;
    }
    void pressKeys(const std::string& lock, const std::vector<int>& keys) {
        for (int key : keys) ASSERT_TRUE(press(lock, key));
    }
    // Frames until the check holds, at most `limit` seconds.
    bool waitFor(const std::function<bool()>& check, double limit = 5.0) {
        for (int frame = 0; frame < static_cast<int>(limit * 60) && !check(); ++frame) seconds(1.0 / 60);
        return check();
    }
};

}  // namespace backtest
