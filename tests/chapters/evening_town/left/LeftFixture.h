#pragma once
// The evening town's left view (view 23) played through the driver from set progress: the bus
// stop and its bag and pug, the vending machine with its slot and pocket, the manhole with the
// toolbox and its digit lock, the telephone box's floor. It builds on the evening town's fixture.

#include <string>
#include <vector>

#include "../town/TownFixture.h"
#include "chapters/evening_town/ToolboxInput23.h"

namespace eveningleft {

using SM = SoundManager::fileName;

class LeftTest : public eveningtown::TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        for (const char* sound : {SM::PUG, SM::MANHOLE, SM::INSERT_COIN, SM::VENDING_MACHINE, SM::OPEN_RANGE})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }
    // The lock's digits are process statics: the next case starts from the start.
    void TearDown() override {
        ToolboxInput23::currentPasswords = ToolboxInput23::DEFAULT_PASSWORDS;
        TownTest::TearDown();
    }
    // Digits entered as a player would: each button pressed until it shows its digit, the buttons
    // taken in the order given (list indices; left to right when none is given).
    void enterDigits(const std::string& lock, const std::vector<int>& digits, std::vector<size_t> order = {},
                     double gap = 0.05) {
        if (order.empty())
            for (size_t i = 0; i < digits.size(); ++i) order.push_back(i);
        for (size_t i : order) {
            const std::string button = std::to_string(i + 1);
            for (int presses = 0; presses < 10 && titleIn(lock, button) != std::to_string(digits[i]); ++presses)
                ASSERT_TRUE(pressIn(lock, button, gap));
            ASSERT_EQ(titleIn(lock, button), std::to_string(digits[i])) << lock << " button " << button;
        }
    }
    // Fourteen items in the bar, none of this view's.
    void fillBar() {
        for (int item : {1115, 1116, 1117, 1118, 1120, 1121, 1122, 1123, 1124, 1125, 1126, 1127, 1128, 1129})
            ASSERT_TRUE(testsupport::holdItem(item)) << item;
        seconds(0.1);
    }
    static bool fullBarWarning() { return engine::Driver::find("GameScene/FrameLayer") != nullptr; }
};

}  // namespace eveningleft
