#pragma once
// The play scene in the hotel by day as the hotel at night's end leaves it (condition 2084
// complete; the tutorial and the earlier openings done), driven through the engine's real
// dispatch: taps by node path, turns with the footer's arrows, items dragged from the bar. It
// builds on the hotel at night's close-up fixture (items used by drop or tap, the game ended
// mid-sequence, the bar, the sounds and the progress reads) and gives the chapters after it the
// layers' names, the locks' key presses, pick-ups, drops and back, and the records as they lie on
// disk.

#include <string>
#include <vector>

#include "../hotel_night/bath/HotelCloseUpFixture.h"
#include "chapters/hotel_day/HotelDaytime9_12.h"
#include "chapters/hotel_day/Opening3.h"
#include "data/ConditionIds.h"
#include "data/CsvConstants.h"
#include "engine/base/Log.h"

namespace hoteldaytest {

class HotelDayTest : public hotelcloseup::HotelCloseUpTest {
protected:
    static constexpr const char* DAY_ROOM = "HotelDaytime9_12";

    void SetUp() override {
        HotelCloseUpTest::SetUp();
        roomName = DAY_ROOM;
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::BELL, SM::CLOCK, SM::DOWN_MAN, SM::OPEN_RANGE, SM::ITEM_GET, SM::DOOR_OPEN})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }

    // The play scene in the hotel by day with the progress on top of the chapter's start. With
    // `openingSeen` (condition 2126) the room is on top 2 s in; without it, Opening3 is on top.
    GameScene* startDay(const playtest::Progress& progress = {}, bool openingSeen = true,
                        const std::vector<int>& got = {}) {
        for (int item : got) ItemManager::getInstance()->getItem(item)->obtainItem();
        ProgressManager* conditions = ProgressManager::getInstance();
        for (int id : {ConditionIds::HOTEL_NIGHT_OPENING_SEEN, ConditionIds::DRAWER_CLOCK_SOLVED})
            conditions->getCondition(id)->complate();
        if (openingSeen) conditions->getCondition(ConditionIds::HOTEL_DAY_OPENING_SEEN)->complate();
        GameScene* scene = startHotel(progress, false);
        if (openingSeen) seconds(1.8);
        return scene;
    }
    // A close-up pushed over the room of the hotel by day.
    template <typename T>
    T* openOverDay(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        startDay(progress, true, got);
        return pushOver<T>();
    }
    static HotelDaytime9_12* dayRoom() { return dynamic_cast<HotelDaytime9_12*>(bottomRoom()); }

    // A layer by its name, or by its scene file's root where the layer itself has none.
    static std::string nameOf(const engine::Node* layer) {
        if (!layer) return "";
        if (!layer->getName().empty()) return layer->getName();
        for (const engine::Node* child : layer->getChildren())
            if (!child->getName().empty()) return child->getName();
        return "";
    }
    static std::string topName() { return game() ? nameOf(game()->getCurrentObjectLayer()) : ""; }
    // The stack, bottom first.
    static std::vector<std::string> stack() {
        std::vector<std::string> names;
        for (ObjectLayer* layer : game()->getObjectLayers()) names.push_back(nameOf(layer));
        return names;
    }

    // A lock's key or button by its number, a press on it as a finger gives it, and a run of them.
    static std::string keyPath(const std::string& lock, int key) { return lockPath(lock, std::to_string(key)); }
    ::testing::AssertionResult pressKey(const std::string& lock, int key, double after = 0.05) {
        return pressIn(lock, std::to_string(key), after);
    }
    void pressKeys(const std::string& lock, const std::vector<int>& keys) {
        for (int key : keys) ASSERT_TRUE(pressKey(lock, key));
    }
    // The pick-up tapped and its item close-up closed.
    void takeItem(const std::string& layer, const std::string& node, int item) {
        ASSERT_TRUE(tapIn(layer, node, 1.0));
        ASSERT_TRUE(got(item)) << item;
        closeItemView();
    }
    // Back pressed until the layer is on top, at most four times.
    void backTo(const std::string& layer) {
        for (int i = 0; i < 4 && topName() != layer; ++i) back(0.4);
        ASSERT_EQ(topName(), layer);
    }
    // The item dragged from the bar onto the node until it is used.
    void dropOn(int item, const std::string& layer, const std::string& node) {
        useOn(item, layer, node, true, [item] { return used(item); });
    }
    // A bar lock's button pressed that many times, 0.05 s apart.
    ::testing::AssertionResult pressBar(const std::string& lock, int button, int times = 1) {
        for (int k = 0; k < times; ++k) {
            ::testing::AssertionResult result = tapPath(lockPath(lock, std::to_string(button)));
            seconds(0.05);
            if (!result) return result;
        }
        return ::testing::AssertionSuccess();
    }
    // The state a bar lock's button shows: its one visible picture of 1 to `pictures`, 0 for none,
    // -1 for more than one.
    static int barShown(const std::string& lock, int button, int pictures = 4) {
        engine::Node* b = engine::Driver::find(lockPath(lock, std::to_string(button)));
        int state = 0, count = 0;
        for (int k = 1; k <= pictures; ++k)
            if (b && b->getChildByName(std::to_string(k))->isVisible()) {
                state = k;
                ++count;
            }
        return count > 1 ? -1 : state;
    }
    // Log lines that tell of a fault: a missing node, a refused step, a failed build.
    static std::vector<std::string> faultLines() {
        std::vector<std::string> faults;
        for (const std::string& line : engine::Log::lines())
            for (const char* sign : {"no node", "not built", "no longer on top", "missing", "fail", "ignored"})
                if (line.find(sign) != std::string::npos) faults.push_back(line);
        return faults;
    }

    // Whether the record is set in the table as it lies on disk.
    bool savedComplete(int condition) const { return savedFlag(CsvConstants::FileName::CONDITION, condition, 1); }
    bool savedGot(int item) const { return savedFlag(CsvConstants::FileName::ITEM, item, 1); }
    bool savedUsed(int item) const { return savedFlag(CsvConstants::FileName::ITEM, item, 2); }

private:
    // Field 1 of a row is the first flag (done / got), field 2 the item's used flag.
    bool savedFlag(const char* table, int id, int field) const {
        const std::string text = writable.read(table);
        const std::string row = "\n" + std::to_string(id) + ",";
        size_t at = text.find(row);
        if (at == std::string::npos) return false;
        size_t end = text.find('\n', at + 1);
        std::string line = text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        std::vector<std::string> fields;
        size_t from = 0;
        for (size_t comma; (comma = line.find(',', from)) != std::string::npos; from = comma + 1)
            fields.push_back(line.substr(from, comma - from));
        fields.push_back(line.substr(from));
        return fields.size() > static_cast<size_t>(field) && fields[static_cast<size_t>(field)] == "1";
    }
};

}  // namespace hoteldaytest
