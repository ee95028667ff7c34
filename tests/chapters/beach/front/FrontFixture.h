#pragma once
// The play scene on the beach as the day town's end leaves it (item 1082 used; the tutorial and
// every opening done), with the close-ups of the beach front's parasol corner, Santa and the
// hammock pushed over the room and played through the driver: taps by node path, the bar locks'
// buttons, items dragged from the bar or selected and tapped. It builds on the day town's fixture.

#include <string>
#include <vector>

#include "../BeachFixture.h"
#include "chapters/beach/SantaBagInput17.h"
#include "chapters/beach/ToolboxSandInput17.h"
#include "data/ItemIds.h"

namespace fronttest {

class FrontTest : public beachtest::BeachTest {
protected:
    static constexpr const char* BEACH_ROOM = "Beach17_20";

    void SetUp() override {
        BeachTest::SetUp();
        roomName = BEACH_ROOM;
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::ERASER, SM::CHALK, SM::TEA_SHORT, SM::CRACKER, SM::DOWN_MAN, SM::GREATE, SM::KNIFE,
                                  SM::SCOOP, SM::OPEN_RANGE, SM::DOOR_OPEN_LIGHT, SM::VANITY_BTN, SM::CORRECT,
                                  SM::ITEM_GET})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
        resetFrontStatics();
    }
    void TearDown() override {
        resetFrontStatics();
        BeachTest::TearDown();
    }
    static void resetFrontStatics() {
        SantaBagInput17::currentBarList = SantaBagInput17::DEFAULT_BAR_LIST;
        ToolboxSandInput17::currentBarList = ToolboxSandInput17::DEFAULT_BAR_LIST;
    }

    // The play scene on the beach with the progress, the room on top and its buttons shown;
    // `got`: items picked up before (and not used unless `progress` says so).
    GameScene* startBeach(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        GameScene* scene = BeachTest::startBeach(progress, true, got);
        engine::AudioEngine::getInstance().clearPlayed();
        return scene;
    }
    // A close-up of the beach front pushed over the room after the start.
    template <typename T>
    T* openBeach(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        startBeach(progress, got);
        return pushOver<T>();
    }
    static bool onTop(const std::string& layer) { return namedOnTop(layer); }
    // Whether a pick-up can be taken now: shown and taking touches.
    static bool takeable(const std::string& layer, const std::string& node) {
        auto* item = dynamic_cast<engine::ui::Widget*>(nodeIn(layer, node));
        return item && item->isVisible() && item->isTouchEnabled();
    }
    // Every bar button of the lock stepped forward from what it shows to the wanted state.
    void enterBars(const std::string& lock, const std::vector<int>& states, int pictures) {
        for (size_t i = 0; i < states.size(); ++i) {
            const int button = static_cast<int>(i) + 1;
            const int presses = (states[i] - shownState(lock, button, pictures) + pictures + 1) % (pictures + 1);
            ASSERT_TRUE(press(lock, button, presses));
            ASSERT_EQ(shownState(lock, button, pictures), states[i]) << lock << " button " << button;
        }
    }
};

}  // namespace fronttest
