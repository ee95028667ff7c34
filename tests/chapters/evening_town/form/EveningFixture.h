#pragma once
// The play scene in the bonus stage (the story cleared, condition 2002; the tutorial, every
// opening and the stage's how-to-move pages done), the evening town room at the bottom, played through the driver: taps by node
// path, turns with the footer's arrows, items dragged from the bar, locks through their buttons.
// It builds on the story's close-up fixtures (bar, drags, sounds, progress reads and the disk).

#include <string>
#include <vector>

#include "chapters/hotel_day/HotelDayFixture.h"
#include "chapters/evening_town/BlueBoxMeter24.h"
#include "chapters/evening_town/IceCone22.h"
#include "chapters/evening_town/KarsunEvening21_24.h"
#include "chapters/evening_town/SuitcaseMapInput22.h"
#include "data/ConditionIds.h"
#include "engine/ui/Button.h"

namespace eveningform {

class EveningTest : public hoteldaytest::HotelDayTest {
protected:
    static constexpr const char* EVENING_ROOM = "KarsunEvening21_24";

    void SetUp() override {
        HotelDayTest::SetUp();
        roomName = EVENING_ROOM;
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::DOOR_OPEN_LIGHT, SM::VANITY_BTN, SM::CORRECT, SM::BTN_CUTE, SM::ITEM_GET})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }
    // The lock entries are process statics: the next case starts from the start states.
    void TearDown() override {
        SuitcaseMapInput22::currentBarList = SuitcaseMapInput22::DEFAULT_BAR_LIST;
        IceCone22::currentBarList = IceCone22::DEFAULT_BAR_LIST;
        BlueBoxMeter24::currentBarList = BlueBoxMeter24::DEFAULT_BAR_LIST;
        BlueBoxMeter24::ClearFlg = false;
        BlueBoxMeter24::count = 0;
        HotelDayTest::TearDown();
    }
    // The play scene in the bonus stage with the progress on top of the story's end, 2 s in;
    // `got`: items picked up before (and not used unless `progress` says so).
    GameScene* startEvening(playtest::Progress progress = {}, const std::vector<int>& got = {}) {
        for (int item : got) ItemManager::getInstance()->getItem(item)->obtainItem();
        progress.completed.insert(progress.completed.end(),
                                  {ConditionIds::STORY_CLEARED, ConditionIds::HOW_TO_MOVE_SHOWN});
        GameScene* scene = play(progress);
        seconds(1.8);
        return scene;
    }
    // A close-up pushed over the evening room as the spot that opens it would push it.
    template <typename T>
    T* openEvening(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        startEvening(progress, got);
        return pushOver<T>();
    }
    // Scene files written to the writable folder (a test's own close-ups) are found first.
    void findWritableSceneFiles() { engine::FileUtils::getInstance().addSearchPath(writable.path(), true); }
    // A test's own close-up pushed over the evening room.
    template <typename T>
    T* openOwn(const playtest::Progress& progress = {}) {
        startEvening(progress);
        findWritableSceneFiles();
        return pushOver<T>();
    }
    static KarsunEvening21_24* eveningRoom() { return dynamic_cast<KarsunEvening21_24*>(bottomRoom()); }
    // The colour a lock's button shows.
    static engine::Color3B colourIn(const std::string& lock, const std::string& button) {
        engine::Node* b = engine::Driver::find(lockPath(lock, button));
        return b ? b->getColor() : engine::Color3B(0, 0, 0);
    }
    static bool dialogShown() { return engine::Driver::find("GameScene/FrameLayer/frame/Yes") != nullptr; }
};

}  // namespace eveningform
