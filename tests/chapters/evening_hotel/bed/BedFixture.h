#pragma once
// The evening hotel's bed and its bedside close-ups pushed over the evening town room (the hotel
// room's own spot leads there; the tests push the bed hub directly), played through the driver:
// taps by node path, items dragged from the bar, locks through their buttons.

#include <string>
#include <vector>

#include "chapters/evening_hotel/BedDrawerLeftInputTop26.h"
#include "chapters/evening_hotel/BedDrawerRightInputCenter26.h"
#include "chapters/evening_town/form/EveningFixture.h"
#include "framework/DrawerChest.h"

namespace eveningbed {

class BedTest : public eveningform::EveningTest {
protected:
    void SetUp() override {
        EveningTest::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::DRAWER_OPEN, SM::DOOR_CLOSE_LIGHT, SM::PEN_KNOCK, SM::CUSHION})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }
    void TearDown() override {
        resetLocks();
        EveningTest::TearDown();
    }
    static void resetLocks() {
        BedDrawerLeftInputTop26::currentBarList = BedDrawerLeftInputTop26::DEFAULT_BAR_LIST;
        BedDrawerRightInputCenter26::currentBarList = BedDrawerRightInputCenter26::DEFAULT_BAR_LIST;
    }
    // A new game for the next case of a table.
    void again() {
        resetLocks();
        restart();
    }
    static std::string drawer(int k) { return "open" + std::to_string(k); }
    static std::string button(int k) { return "touch" + std::to_string(k); }
    static std::string itemOf(int k) { return drawer(k) + "/item"; }
    // A bar lock's entry pressed in from its current states (each button stepped to its target
    // through the lock's cycle of 1..4, wrapping to `wrapTo`).
    ::testing::AssertionResult enter(const std::string& lock, const std::vector<int>& from,
                                     const std::vector<int>& to, int wrapTo) {
        for (size_t i = 0; i < to.size(); ++i) {
            int state = from[i], presses = 0;
            while (state != to[i] && presses < 10) {
                state = state == 4 ? wrapTo : state + 1;
                ++presses;
            }
            if (state != to[i]) return ::testing::AssertionFailure() << "state " << to[i] << " unreachable";
            ::testing::AssertionResult r = pressBar(lock, static_cast<int>(i) + 1, presses);
            if (!r) return r;
        }
        return ::testing::AssertionSuccess();
    }
};

}  // namespace eveningbed
