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

class BackTest : public beachtest::BeachTest {
protected:

    void SetUp() override {
        BeachTest::SetUp();
        roomName = "Beach17_20";
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::CALL_BELL, SM::GREATE, SM::DIVING_WATER, SM::DOOR_CLOSE_LIGHT, SM::DOOR_OPEN_LIGHT,
                                  SM::KNIFE, SM::PUG, SM::VANITY_BTN, SM::CORRECT, SM::ITEM_GET})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
        resetBackStatics();
    }
    void TearDown() override {
        resetBackStatics();
        BeachTest::TearDown();
    }
    static void resetBackStatics() {
        CoolerBoxRedInput20::currentBarList = CoolerBoxRedInput20::DEFAULT_BAR_LIST;
        SuitcaseDiverInput20::currentBarList = SuitcaseDiverInput20::DEFAULT_BAR_LIST;
    }

    // The play scene at the beach, the room on top 2 s in. `progress.used` items count as picked
    // up first; `got`: items picked up and not used.
    GameScene* startBeach(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        for (int item : progress.used) ItemManager::getInstance()->getItem(item)->obtainItem();
        GameScene* scene = BeachTest::startBeach(progress, true, got);
        engine::AudioEngine::getInstance().clearPlayed();
        return scene;
    }
    template <typename T>
    T* openBeach(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        startBeach(progress, got);
        return pushOver<T>();
    }

    static bool onTop(const std::string& layer) { return namedOnTop(layer); }
    static bool takeable(const std::string& layer, const std::string& node) {
        auto* item = dynamic_cast<engine::ui::Widget*>(nodeIn(layer, node));
        return item && item->isVisible() && item->isTouchEnabled() && item->getOpacity() > 0;
    }
    // The bar lock's buttons pressed forward from their states to the wanted ones (states 0 to
    // `pictures`, the blank coming back after the last).
    void enterBars(const std::string& lock, const std::vector<int>& states, int pictures = 3) {
        for (size_t i = 0; i < states.size(); ++i) {
            const int button = static_cast<int>(i) + 1;
            for (int presses = 0; presses <= pictures && shownState(lock, button, pictures) != states[i]; ++presses)
                ASSERT_TRUE(press(lock, button));
            ASSERT_EQ(shownState(lock, button, pictures), states[i]) << lock << " button " << button;
        }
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
