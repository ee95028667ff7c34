#pragma once
// The hotel by day's back wall corner (view 12: the washbasin, the bathrobe, the blind, the back
// door and the bath tub) on the play scene in the hotel by day, its close-ups pushed over the
// room as the room's spots push them and played through the driver: taps by node path, items
// dragged from the bar, fingers on the blind. Built on the hotel-at-night close-up fixture.

#include <string>
#include <vector>

#include "../HotelDayFixture.h"
#include "chapters/hotel_day/HotelDaytime9_12.h"
#include "data/CsvConstants.h"
#include "data/CsvData.h"
#include "data/MemoManager.h"
#include "engine/io/FileUtils.h"

namespace hotelbath {

class BathTest : public hoteldaytest::HotelDayTest {
protected:
    void SetUp() override {
        HotelDayTest::SetUp();
        using SM = SoundManager::fileName;
        for (const char* sound : {SM::PUZZLE, SM::INK, SM::CUSHION, SM::KEY_FALL, SM::SCISSORS, SM::DIVING})
            writableFile(std::string(SoundManager::SOUND_FOLDER) + sound);
    }

    // The play scene in the hotel by day (its opening seen) with the progress on top.
    GameScene* startDay(const playtest::Progress& progress = {}) {
        GameScene* scene = HotelDayTest::startDay(progress);
        EXPECT_NE(dayRoom(), nullptr) << "the progress chose the hotel by day";
        return scene;
    }
    // A close-up of the corner pushed over the room; `got`: items picked up before.
    template <typename T>
    T* openDay(const playtest::Progress& progress = {}, const std::vector<int>& got = {}) {
        for (int item : got) ItemManager::getInstance()->getItem(item)->obtainItem();
        startDay(progress);
        return pushOver<T>();
    }
    // The item's slot in the bar is shown.
    static bool slotShown(int item) {
        ItemListLayer* bar = game()->getItemListLayer();
        int slot = bar ? bar->slotOf(item) : -1;
        return slot >= 0 && bar->itemBtns[static_cast<size_t>(slot)]->isVisible();
    }
    // A node's centre on the screen.
    static engine::Vec2 centreOf(const std::string& layer, const std::string& node) {
        engine::Node* n = nodeIn(layer, node);
        return n ? engine::Driver::worldCentre(n) : engine::Vec2(-1000, -1000);
    }
    // An item's flags as Item.csv in the writable folder holds them, read anew from the file:
    // "got used", each "1" or "0"; "missing" without the file.
    std::string itemOnDisk(int item) const {
        using K = CsvConstants::Keys;
        if (!engine::FileUtils::getInstance().isFileExist(writable.path() + CsvConstants::FileName::ITEM))
            return "missing";
        CsvData* items = CsvData::create(CsvConstants::FileName::ITEM);
        if (!items) return "unreadable";
        const std::string id = std::to_string(item);
        std::string out = (items->getValue(id, K::Item::IS_GET) != "0" ? "got " : "not-got ");
        out += items->getValue(id, K::Item::IS_USE) != "0" ? "used" : "not-used";
        items->releaseRef();
        return out;
    }
    // The finger down at `from`, moved a frame at a time to `to`, held there a moment, then
    // lifted unless `lift` is false.
    void slide(const engine::Vec2& from, const engine::Vec2& to, bool lift = true, unsigned steps = 20) {
        engine::Driver driver;
        ASSERT_TRUE(driver.touchDown(from));
        for (unsigned i = 1; i <= steps; ++i) {
            seconds(1.0 / 60);
            float t = static_cast<float>(i) / static_cast<float>(steps);
            ASSERT_TRUE(driver.touchMove(engine::Vec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t)));
        }
        seconds(0.1);
        if (lift) {
            ASSERT_TRUE(driver.touchUp(to));
            seconds(0.1);
        }
    }
    // Runs frame by frame until the check holds or the time is up.
    bool waitFor(const std::function<bool()>& check, double limit = 5.0) {
        for (int frame = 0; frame < static_cast<int>(limit * 60) && !check(); ++frame) seconds(1.0 / 60);
        return check();
    }
};

}  // namespace hotelbath
