#pragma once
// The play scene in the hotel by day (condition 2084 complete, its opening seen) with the TV
// board's and the beach's close-ups pushed over the room, played through the driver: taps by
// node path, the locks' keys, items dragged from the bar or selected and tapped. It builds on the
// hotel at night's close-up fixture (bar, drops, kills, sounds, progress reads).

#include <string>
#include <vector>

#include "../HotelDayFixture.h"
#include "chapters/hotel_day/HotelDaytime9_12.h"
#include "data/CsvConstants.h"

namespace tvday {

class TvDayTest : public hoteldaytest::HotelDayTest {
protected:

    void SetUp() override {
        HotelDayTest::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::CART, SM::CALL_BELL, SM::BREAK_GLASS, SM::CUSHION, SM::GREATE, SM::CLOSE_BOOK,
                                  SM::AIRPOMP, SM::ITEM_MIX, SM::ITEM_GET})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }

    // The play scene in the hotel by day with the progress, the room on top and its buttons shown.
    GameScene* startDay(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        GameScene* scene = HotelDayTest::startDay(progress, true, got);
        engine::AudioEngine::getInstance().clearPlayed();
        return scene;
    }
    // A close-up of the chapter pushed over the room after the start.
    template <typename T>
    T* openDay(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        startDay(progress, got);
        return pushOver<T>();
    }
    static HotelDaytime9_12* room() {
        GameScene* scene = game();
        if (!scene || scene->getObjectLayers().empty()) return nullptr;
        return dynamic_cast<HotelDaytime9_12*>(scene->getObjectLayers().at(0));
    }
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

    // A lock's key, as the lock's layer and its scene file's root are both named after it.
    static std::string keyPath(const std::string& lock, int key) {
        return "GameScene/layer/" + lock + "/" + lock + "/front/" + std::to_string(key);
    }
    ::testing::AssertionResult pressKey(const std::string& lock, int key, double after = 0.05) {
        ::testing::AssertionResult result = tapPath(keyPath(lock, key));
        seconds(after);
        return result;
    }
    void pressKeys(const std::string& lock, const std::vector<int>& keys) {
        for (int key : keys) ASSERT_TRUE(pressKey(lock, key));
    }

    // Whether the record is set in the table as it lies on disk.
    bool savedComplete(int condition) const { return savedFlag(CsvConstants::FileName::CONDITION, condition, 1); }
    bool savedGot(int item) const { return savedFlag(CsvConstants::FileName::ITEM, item, 1); }
    bool savedUsed(int item) const { return savedFlag(CsvConstants::FileName::ITEM, item, 2); }

    // The scale of a cabinet's door.
    static float doorScale(const std::string& cabinet) {
        engine::Node* door = nodeIn(cabinet, "open");
        return door ? door->getScaleX() : -1.0f;
    }
    static bool itemTakeable(const std::string& cabinet) {
        auto* item = dynamic_cast<engine::ui::Widget*>(nodeIn(cabinet, "open/item"));
        return item && item->isVisible() && item->isTouchEnabled();
    }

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

}  // namespace tvday
