/*
 * Gives each data test two temporary folders and the small CSV tables to fill them with. SetUp
 * drops the singletons first and then points FileUtils at the folders, so a test writes its tables
 * before it asks a manager for anything read from them. Default tables go under the resource
 * folder, saved copies into the writable one. Two DataHooks callbacks stand in for the running
 * scene and the item bar, and they are set only when a test calls enterPlayScene.
 */
#pragma once
// A fresh resource folder and writable folder per test, every data singleton dropped before and
// after, and helpers that write small tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapters/day_town/Camera14.h"
#include "chapters/day_town/Restaurant13.h"
#include "chapters/evening_town/BlueBoxMeter24.h"
#include "chapters/evening_town/CounterJuice21.h"
#include "chapters/hotel_day/ClockView10.h"
#include "chapters/night_town/CounterJuiceInput.h"
#include "chapters/night_town/TableView1.h"
#include "data/CsvManager.h"
#include "data/DataHooks.h"
#include "data/DataManager.h"
#include "data/ItemManager.h"
#include "data/MemoManager.h"
#include "data/ProgressManager.h"
#include "data/SentenceManager.h"
#include "data/TimeManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/platform/Device.h"
#include "support/GameReset.h"
#include "support/TempDir.h"

namespace datatest {

inline void dropDataSingletons() { testsupport::resetGame(); }

// "id,<flags...>" with one row per id from first to last, every flag "0".
inline std::string flagTable(const std::string& header, int first, int last, int flagCount) {
    std::string text = header;
    for (int id = first; id <= last; ++id) {
        text += "\n" + std::to_string(id);
        for (int i = 0; i < flagCount; ++i) text += ",0";
    }
    return text;
}

// Covers 1001 to 1210, so a test that wants an item without a row has to name one outside that
// span, such as 1999.
inline std::string itemTable() { return flagTable("id,isGet,isUse", 1001, 1210, 2); }
inline std::string conditionTable() { return flagTable("id,isComplate", 2001, 2245, 1); }

struct HintRow {
    int id;
    std::string conditionIds;
    std::string conditionKeys;
};

// Fields are written unquoted, so no id or key list may hold a comma. Several conditions of one
// hint are joined with a bar, as "1001|2001" beside "isGet|isComplate".
inline std::string hintTable(const std::vector<HintRow>& rows) {
    std::string text = "id,text,conditionId,conditionKey,isOpen,fileName";
    for (const auto& row : rows)
        text += "\n" + std::to_string(row.id) + ",hint " + std::to_string(row.id) + "," + row.conditionIds + "," +
                row.conditionKeys + ",0,";
    return text;
}

class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        dropDataSingletons();
        auto& files = engine::FileUtils::getInstance();
        files.setResourceRoot(resources.path());
        files.setWritablePath(writable.path());
        files.addSearchPath("res/CsvData");
        engine::Log::clear();
    }
    void TearDown() override { dropDataSingletons(); }

    void writeDefault(const std::string& name, const std::string& content) {
        // The same folder SetUp adds as a search path, so the bare file name is enough to find the
        // table.
        resources.write("res/CsvData/" + name, content);
    }
    void writeSaved(const std::string& name, const std::string& content) { writable.write(name, content); }
    std::string saved(const std::string& name) const { return writable.read(name); }
    bool savedExists(const std::string& name) const {
        return engine::FileUtils::getInstance().isFileExist(writable.path() + name);
    }

    // The play scene with a bar of `heldCount` items, as far as the data side can see it.
    void enterPlayScene() {
        auto& hooks = DataHooks::getInstance();
        hooks.isPlaySceneRunning = [] { return true; };
        // The callback captures the fixture and reads heldCount when it is called, so a test may
        // set the count after this point. It must not be called once the fixture is gone.
        hooks.barItemCount = [this] { return heldCount; };
    }

    // The progress tables most tests need, as default copies.
    void writeProgressDefaults(const std::vector<HintRow>& hints) {
        writeDefault("Item.csv", itemTable());
        writeDefault("Condition.csv", conditionTable());
        writeDefault("Hint_English.csv", hintTable(hints));
    }

    testsupport::TempDir resources;
    testsupport::TempDir writable;
    int heldCount = 0;
};

}  // namespace datatest
