#pragma once
// The play scene in the hotel at night as the night town's end leaves it (the inked quill pen,
// item 1032, got and used; the tutorial and the first opening done), driven through the engine's
// real dispatch: taps by node path, turns with the footer's arrows, items dragged from the bar.
// It builds on the night town's close-up fixture (bar, drag, item view, sounds, progress reads)
// and adds the hotel's start, its room and its walls.

#include <string>
#include <vector>

#include "../night_town/view3/View3Fixture.h"
#include "chapters/hotel_night/HotelNight5_8.h"
#include "chapters/hotel_night/Opening2.h"
#include "data/ConditionIds.h"
#include "data/CsvData.h"
#include "data/Item.h"
#include "data/ItemIds.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/Button.h"

namespace hotelnight {

class HotelNightTest : public view3test::View3Test {
protected:
    static constexpr const char* ROOM = "HotelNight5_8";
    std::string roomName = ROOM;
    // The room's walls in view-list order: view 5, 6, 8, 7.
    enum Wall { FRONT = 0, RIGHT = 1, BACK = 2, LEFT = 3 };

    void SetUp() override {
        View3Test::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::BGM_GAME1, SM::BGM_GAME2, SM::WATER_CLOSE, SM::WATER_BATHTAB, SM::KNOCK, SM::FUSE, SM::BONFIRE,
                                  SM::FISHING_FINISH, SM::DRAWER_OPEN, SM::DOOR_OPEN_OLD, SM::DOOR_CLOSE_LIGHT,
                                  SM::CLOCK_NEEDLE, SM::PEN_KNOCK, SM::JUICE_INPUT, SM::INCORRECT})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }

    // The play scene in the hotel at night with the progress on top of the chapter's start.
    // With `openingSeen` (condition 2125) the room is on top 2 s in, header and footer shown;
    // without it, Opening2 is on top (pushed 0.1 s in), still waiting for its first tap.
    GameScene* startHotel(const playtest::Progress& progress = {}, bool openingSeen = true) {
        ProgressManager* conditions = ProgressManager::getInstance();
        for (int id : {2001, 2124}) conditions->getCondition(id)->complate();
        if (openingSeen) conditions->getCondition(ConditionIds::HOTEL_NIGHT_OPENING_SEEN)->complate();
        Item* pen = ItemManager::getInstance()->getItem(ItemIds::WING_PEN_INK);
        pen->obtainItem();
        pen->use();
        GameScene* scene = play(progress, false);
        if (openingSeen) seconds(1.8);
        return scene;
    }
    // The chapter's opening on top, waiting for its first tap (0.2 s after the scene's start).
    Opening2* startOpening(const playtest::Progress& progress = {}) {
        startHotel(progress, false);
        return top<Opening2>();
    }

    // A close-up of the chapter pushed over the room after the start; `got`: items picked up
    // before (and not used unless `progress` says so).
    template <typename T>
    T* openOver(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        for (int item : got) ItemManager::getInstance()->getItem(item)->obtainItem();
        startHotel(progress);
        return pushOver<T>();
    }

    // The room, the bottom layer of the stack.
    static HotelNight5_8* room() { return dynamic_cast<HotelNight5_8*>(bottomRoom()); }
    static ObjectLayer* bottomRoom() {
        GameScene* scene = game();
        if (!scene || scene->getObjectLayers().empty()) return nullptr;
        return scene->getObjectLayers().at(0);
    }
    static std::string wallName(int wall) {
        static const char* const NAMES[] = {"front", "right", "back", "left"};
        return NAMES[wall & 3];
    }
    // Node paths below the room's layer, named `roomName` (a later chapter's fixture sets its own).
    std::string wallPath(int wall, const std::string& node) const {
        return "GameScene/layer/" + roomName + "/" + wallName(wall) + "/" + node;
    }
    engine::Node* wallNode(int wall, const std::string& node) const { return engine::Driver::find(wallPath(wall, node)); }
    bool shownOnWall(int wall, const std::string& node) const {
        engine::Node* n = wallNode(wall, node);
        return n && n->isVisible();
    }
    // A lock names its layer after its class, above its scene file's root of the same name.
    static std::string lockPath(const std::string& lock, const std::string& button) {
        return "GameScene/layer/" + lock + "/" + lock + "/front/" + button;
    }
    // A press on the lock's button as a player's finger would give it.
    ::testing::AssertionResult pressIn(const std::string& lock, const std::string& button, double after = 0.1) {
        ::testing::AssertionResult result = tapPath(lockPath(lock, button));
        seconds(after);
        return result;
    }
    static std::string titleIn(const std::string& lock, const std::string& button) {
        auto* b = dynamic_cast<engine::ui::Button*>(engine::Driver::find(lockPath(lock, button)));
        return b ? b->getTitleText() : "?";
    }
    // Turns the room (the bottom one by default) with the footer's arrows, the shorter way, until
    // it faces the wall.
    void face(int wall, ObjectLayer* room = nullptr) {
        if (!room) room = bottomRoom();
        ASSERT_NE(room, nullptr);
        for (int turns = 0; turns < 4 && room->getCurrentDirection() != wall; ++turns) {
            bool left = (room->getCurrentDirection() + 4 - wall) % 4 == 1;
            ASSERT_TRUE(tapPath(left ? "GameScene/footer/left" : "GameScene/footer/right"));
            seconds(1.1);
        }
        ASSERT_EQ(room->getCurrentDirection(), wall);
    }
    // A cell of a table as the writable folder holds it, read anew from the file.
    std::string saved(const char* table, int id, const char* key) const {
        EXPECT_TRUE(engine::FileUtils::getInstance().isFileExist(writable.path() + table)) << table;
        CsvData* data = CsvData::create(table);
        std::string value = data->getValue(std::to_string(id), key);
        data->releaseRef();
        return value;
    }
    // Faces the wall and taps the spot on it as a player would.
    ::testing::AssertionResult tapWall(int wall, const std::string& node, double after = 0.1) {
        face(wall);
        ::testing::AssertionResult result = tapPath(wallPath(wall, node));
        seconds(after);
        return result;
    }
};

}  // namespace hotelnight
