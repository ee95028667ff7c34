#pragma once
// The evening beach's back view played through the driver in the bonus stage (the story cleared,
// condition 2002): its close-ups pushed over the evening town as the beach's spots push them,
// taps by node path, items dragged from the bar, locks through their buttons. It builds on the
// evening town's fixture (bar, drags, sounds, progress reads and the disk).

#include <string>
#include <vector>

#include "../../evening_town/town/TownFixture.h"
#include "chapters/evening_beach/CoolerBoxRedInput32.h"
#include "chapters/evening_beach/GuitarCaseInput32.h"

namespace eveningbeach {

class BackTest : public eveningtown::TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::KNIFE, SM::CRACKER}) writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }
    // The lock entries are process statics: the next case starts from the start states.
    void TearDown() override {
        CoolerBoxRedInput32::currentBarList = CoolerBoxRedInput32::DEFAULT_BAR_LIST;
        GuitarCaseInput32::currentBarList = GuitarCaseInput32::DEFAULT_BAR_LIST;
        TownTest::TearDown();
    }
    // Presses each bar button forward from the state it shows to the wanted one; states run from
    // `lowest` to `top`, and a button in state 0 below a range from 1 needs one press to reach 1.
    // A wrong entry is set with the answer given: the buttons that differ from it go first, so that
    // no press passes through the answer (whose wait swallows the presses after it).
    void enterBars(const std::string& lock, const std::vector<int>& states, int top, int lowest,
                   const std::vector<int>& answer = {}) {
        std::vector<size_t> order;
        for (size_t i = 0; i < states.size(); ++i)
            if (i < answer.size() && states[i] != answer[i]) order.push_back(i);
        for (size_t i = 0; i < states.size(); ++i)
            if (!(i < answer.size() && states[i] != answer[i])) order.push_back(i);
        for (size_t i : order) {
            const int button = static_cast<int>(i) + 1;
            int now = shownState(lock, button, top);
            int presses = 0;
            if (now < lowest) {
                presses = 1;
                now = lowest;
            }
            const int cycle = top - lowest + 1;
            presses += ((states[i] - now) % cycle + cycle) % cycle;
            ASSERT_TRUE(press(lock, button, presses));
        }
    }
};

}  // namespace eveningbeach
