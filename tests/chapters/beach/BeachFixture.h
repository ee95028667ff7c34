#pragma once
// The play scene at the beach as the day town's end leaves it (item 1082 used; the tutorial and
// the earlier openings done), driven through the engine's real dispatch: taps by node path, turns
// with the footer's arrows, items dragged from the bar, locks through their buttons. It builds on
// the day town's fixture; each group of the beach's close-ups starts from here.

#include <functional>
#include <string>
#include <vector>

#include "../day_town/room/DayTownFixture.h"
#include "chapters/beach/Beach17_20.h"
#include "chapters/beach/Beach17_20_FrontScroll.h"
#include "chapters/beach/Opening5.h"
#include "chapters/beach/RadioInput20.h"
#include "chapters/beach/SuitcaseVenueInput17.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace beachtest {

class BeachTest : public daytowntest::DayTownTest {
protected:
    static constexpr const char* BEACH_ROOM = "Beach17_20";

    void SetUp() override {
        DayTownTest::SetUp();
        roomName = BEACH_ROOM;
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::BGM_GAME5, SM::CLOSE_BOOK, SM::GREATE, SM::WALK_LEAVES, SM::DOOR_OPEN_LIGHT,
                                  SM::VANITY_BTN, SM::CORRECT, SM::ITEM_GET})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
        resetBeachStatics();
    }
    void TearDown() override {
        resetBeachStatics();
        DayTownTest::TearDown();
    }
    // The lock statics outlive a layer and a new game; each test starts them afresh.
    static void resetBeachStatics() {
        SuitcaseVenueInput17::currentBarList = SuitcaseVenueInput17::DEFAULT_BAR_LIST;
        RadioInput20::currentBarList = RadioInput20::DEFAULT_BAR_LIST;
    }

    // The play scene at the beach with the progress on top of the chapter's start; `got`: items
    // picked up before (and not used unless `progress` says so). With `openingSeen` (condition
    // 2128) the room is on top 2 s in, header and footer shown; without it, Opening5 is on top
    // (pushed 0.1 s in), still waiting for its first tap.
    GameScene* startBeach(const playtest::Progress& progress = {}, bool openingSeen = true,
                          const std::vector<int>& got = {}) {
        Item* key = ItemManager::getInstance()->getItem(ItemIds::NIPPER);
        key->obtainItem();
        key->use();
        ProgressManager* conditions = ProgressManager::getInstance();
        conditions->getCondition(ConditionIds::DAY_TOWN_OPENING_SEEN)->complate();
        if (openingSeen) conditions->getCondition(ConditionIds::BEACH_OPENING_SEEN)->complate();
        return startTown(progress, openingSeen, got);
    }
    // A close-up pushed over the beach room after the start.
    template <typename T>
    T* openOverBeach(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        startBeach(progress, true, got);
        return pushOver<T>();
    }
    // A fresh engine and a new game, for the next row of a table.
    void newGame() {
        TearDown();
        SetUp();
        ProgressManager::getInstance()->resetAllData();
    }
    // Whether a close-up of the class is on top, for a table of spots.
    template <typename T>
    static std::function<bool()> isTop() {
        return [] { return top<T>() != nullptr; };
    }
    static Beach17_20* beach() { return dynamic_cast<Beach17_20*>(bottomRoom()); }
    static Beach17_20_FrontScroll* beachFront() {
        GameScene* scene = game();
        return scene ? scene->beachFront : nullptr;
    }
    // Enters the bar lock's answer from its current states, as a finger would, 0.05 s apart.
    void enterBars(const std::string& lock, std::vector<int>& current, const std::vector<int>& answer, int pictures) {
        enter(lock, current, answer, pictures + 1, 0);
    }
};

// The beach as its close-up groups start it: the room on top 2 s in and the sounds of the start
// forgotten; their close-ups pushed over it as the room's spots push them.
class BeachGroupTest : public BeachTest {
protected:
    // `progress.used` items count as picked up first; `got`: items picked up and not used.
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
    // Whether a pick-up can be taken now: shown, taking touches and not faded out.
    static bool takeable(const std::string& layer, const std::string& node) {
        auto* item = dynamic_cast<engine::ui::Widget*>(nodeIn(layer, node));
        return item && item->isVisible() && item->isTouchEnabled() && item->getOpacity() > 0;
    }
    // The bar lock's buttons pressed forward from what they show to the wanted states (0 to
    // `pictures`, the blank coming back after the last).
    void enterBars(const std::string& lock, const std::vector<int>& states, int pictures = 3) {
        for (size_t i = 0; i < states.size(); ++i) {
            const int button = static_cast<int>(i) + 1;
            for (int presses = 0; presses <= pictures && shownState(lock, button, pictures) != states[i]; ++presses)
                ASSERT_TRUE(press(lock, button));
            ASSERT_EQ(shownState(lock, button, pictures), states[i]) << lock << " button " << button;
        }
    }
};

}  // namespace beachtest
