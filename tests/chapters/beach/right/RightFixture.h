#pragma once
// The play scene at the beach (the town by day ended with item 1082 used, the openings seen)
// with the right wall's close-ups pushed over the room and played through the driver: taps by
// node path, items dragged from the bar or selected and tapped, the box's digits through its
// buttons. It builds on the town by day's fixture.

#include <string>
#include <vector>

#include "../BeachFixture.h"
#include "chapters/beach/BoatBoxInput18.h"
#include "engine/ui/Button.h"

namespace righttest {

class RightTest : public beachtest::BeachGroupTest {
protected:
    static constexpr const char* BEACH_ROOM = "Beach17_20";

    void SetUp() override {
        BeachGroupTest::SetUp();
        roomName = BEACH_ROOM;
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::FISHING_FINISH, SM::SCISSORS, SM::DOWN_MAN, SM::DOOR_OPEN, SM::DOOR_OPEN_LIGHT,
                                  SM::CALL_BELL, SM::BOMB, SM::PUG, SM::INK, SM::VANITY_BTN, SM::CORRECT, SM::ITEM_GET})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
        BoatBoxInput18::currentPasswords = BoatBoxInput18::DEFAULT_PASSWORDS;
    }
    void TearDown() override {
        BoatBoxInput18::currentPasswords = BoatBoxInput18::DEFAULT_PASSWORDS;
        BeachGroupTest::TearDown();
    }

    // The box's digits, as a player enters them: each button pressed until it shows its digit.
    static std::string digitPath(int button) { return lockPath("BoatBoxInput18", std::to_string(button)); }
    static int digitShown(int button) {
        auto* b = dynamic_cast<engine::ui::Button*>(engine::Driver::find(digitPath(button)));
        return b ? std::stoi(b->getTitleText()) : -1;
    }
    ::testing::AssertionResult pressDigit(int button, double after = 0.05) {
        ::testing::AssertionResult result = tapPath(digitPath(button));
        seconds(after);
        return result;
    }
    void enterDigits(const std::vector<int>& digits) {
        for (size_t i = 0; i < digits.size(); ++i) {
            const int button = static_cast<int>(i) + 1;
            for (int presses = 0; presses < 10 && digitShown(button) != digits[i]; ++presses)
                ASSERT_TRUE(pressDigit(button));
            ASSERT_EQ(digitShown(button), digits[i]);
        }
    }
};

}  // namespace righttest
