#pragma once
// The play scene in the town by day as the hotel by day's end leaves it (item 1061 used; the
// tutorial and the earlier openings done), driven through the engine's real dispatch: taps by
// node path, turns with the footer's arrows, items dragged from the bar. It builds on the hotel
// by day's fixture.

#include <string>
#include <vector>

#include "../../hotel_day/HotelDayFixture.h"
#include "chapters/day_town/Camera14.h"
#include "chapters/day_town/FenceBoxInput16.h"
#include "chapters/day_town/KarsunDaytime13_16.h"
#include "chapters/day_town/Opening4.h"
#include "chapters/day_town/Restaurant13.h"
#include "chapters/day_town/SilverBagInput15.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

namespace daytowntest {

class DayTownTest : public hoteldaytest::HotelDayTest {
protected:
    static constexpr const char* TOWN_ROOM = "KarsunDaytime13_16";

    void SetUp() override {
        HotelDayTest::SetUp();
        roomName = TOWN_ROOM;
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::AIRPOMP, SM::CAR, SM::SCISSORS, SM::VANITY_BTN, SM::CORRECT, SM::DOOR_OPEN_LIGHT})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
        resetStatics();
    }
    void TearDown() override {
        resetStatics();
        HotelDayTest::TearDown();
    }
    static void resetStatics() {
        FenceBoxInput16::currentBarList = FenceBoxInput16::DEFAULT_BAR_LIST;
        SilverBagInput15::currentBarList = SilverBagInput15::DEFAULT_BAR_LIST;
        Camera14::Pose = 0;
        Restaurant13::WaiterPosition = "Center";
    }

    // The play scene in the town by day with the progress on top of the chapter's start. With
    // `openingSeen` (condition 2127) the room is on top 2 s in; without it, Opening4 is on top.
    GameScene* startTown(const playtest::Progress& progress = {}, bool openingSeen = true,
                         const std::vector<int>& got = {}) {
        Item* phone = ItemManager::getInstance()->getItem(ItemIds::HANDSET);
        phone->obtainItem();
        phone->use();
        ProgressManager::getInstance()->getCondition(ConditionIds::HOTEL_DAY_OPENING_SEEN)->complate();
        if (openingSeen) ProgressManager::getInstance()->getCondition(ConditionIds::DAY_TOWN_OPENING_SEEN)->complate();
        GameScene* scene = startDay(progress, false, got);
        if (openingSeen) seconds(1.8);
        return scene;
    }
    static KarsunDaytime13_16* town() { return dynamic_cast<KarsunDaytime13_16*>(bottomRoom()); }
    // Presses the bar lock's button `times` times, as a finger would.
    ::testing::AssertionResult press(const std::string& lock, int button, int times = 1) {
        for (int k = 0; k < times; ++k) {
            ::testing::AssertionResult result = tapPath(lockPath(lock, std::to_string(button)));
            seconds(0.05);
            if (!result) return result;
        }
        return ::testing::AssertionSuccess();
    }
    // Presses each button forward from its current state to the wanted one; `cycle` states in
    // all, counted from `lowest`.
    void enter(const std::string& lock, std::vector<int>& current, const std::vector<int>& states, int cycle,
               int lowest) {
        for (size_t i = 0; i < states.size(); ++i) {
            int presses = ((states[i] - lowest) - (current[i] - lowest) + cycle) % cycle;
            ASSERT_TRUE(press(lock, static_cast<int>(i) + 1, presses));
        }
    }
    // The state a bar button shows: its one visible picture, 0 for none, -1 for more than one.
    static int shownState(const std::string& lock, int button, int pictures) {
        engine::Node* b = engine::Driver::find(lockPath(lock, std::to_string(button)));
        int state = 0, count = 0;
        for (int k = 1; k <= pictures; ++k) {
            engine::Node* picture = b ? b->getChildByName(std::to_string(k)) : nullptr;
            if (picture && picture->isVisible()) {
                state = k;
                ++count;
            }
        }
        return count > 1 ? -1 : state;
    }
};

}  // namespace daytowntest
