/*
 * Takes the table registry through starts, edits and saves. Getting the instance already works on
 * the writable folder: it removes what interrupted writes left and saves the Japanese hints. After
 * that getCsvData loads each table on request and shares it, and saveAll writes the requested
 * tables that have changed or have no file. Defaults and saved copies are planted before the
 * registry is created, and destroyInstance followed by getInstance plays a restart that reads the
 * files again. The outcome is judged by the names and bytes in the folder, the log and the sync
 * counters.
 */
#include "data/CsvManager.h"

#include <chrono>
#include <filesystem>
#include <set>
#include <vector>

#include "DataFixture.h"

using datatest::DataTest;

namespace {
// A set makes the comparison free of directory order. Folders count as names too, which the tests
// that block a table with a folder rely on.
std::set<std::string> filesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}
}  // namespace

// Both callers hold the same object, so an edit by one is seen by the other and neither can save
// over the other's progress with an older copy.
TEST_F(DataTest, OneTablePerNameForTheLifeOfTheRegistry) {
    writeDefault("Item.csv", "id,isGet\n1001,0");
    CsvData* first = CsvManager::getInstance()->getCsvData("Item.csv");
    CsvData* second = CsvManager::getInstance()->getCsvData("Item.csv");
    EXPECT_EQ(first, second);
    first->setValue("1001", "isGet", "1");
    EXPECT_EQ(second->getValue("1001", "isGet"), "1");
}

TEST_F(DataTest, FirstStartWritesTheJapaneseHintsNormalisedBeforeAnyOtherTable) {
    writeDefault("Hint_Japanese.csv", "id,text,conditionId,conditionKey,isOpen\r\n3001,あ,2001,isComplate,0\r\n");
    CsvManager::getInstance();
    // No table has been requested yet, so this one file comes from creating the registry.
    EXPECT_EQ(filesIn(writable.path()), std::set<std::string>{"Hint_Japanese.csv"});
    EXPECT_EQ(saved("Hint_Japanese.csv"), "id,text,conditionId,conditionKey,isOpen\n3001,あ,2001,isComplate,0\n");

    // Later starts read that copy and write it back unchanged, whatever text the default has now.
    writeDefault("Hint_Japanese.csv", "id,text,conditionId,conditionKey,isOpen\n3001,changed,2001,isComplate,0");
    // Without destroying the registry the next getInstance would return the old one and read
    // nothing.
    CsvManager::destroyInstance();
    CsvManager::getInstance();
    EXPECT_EQ(saved("Hint_Japanese.csv"), "id,text,conditionId,conditionKey,isOpen\n3001,あ,2001,isComplate,0\n");
}

// Ghost.csv has no copy anywhere, yet it was requested and so is written as an empty file.
// Condition.csv has a default but was never requested, so it must not appear.
TEST_F(DataTest, SaveAllWritesExactlyTheTablesRequestedSoFar) {
    writeDefault("Item.csv", "id,isGet\n1001,0");
    writeDefault("Condition.csv", "id,isComplate\n2001,0");
    CsvManager* registry = CsvManager::getInstance();
    registry->getCsvData("Item.csv")->setValue("1001", "isGet", "1");
    registry->getCsvData("Ghost.csv");
    ASSERT_TRUE(registry->saveAll());
    EXPECT_EQ(filesIn(writable.path()), (std::set<std::string>{"Hint_Japanese.csv", "Item.csv", "Ghost.csv"}));
    EXPECT_EQ(saved("Item.csv"), "id,isGet\n1001,1");
    EXPECT_EQ(saved("Ghost.csv"), "");
}

TEST_F(DataTest, ATableThatCannotBeWrittenDoesNotStopTheOthers) {
    writeDefault("Item.csv", "id,isGet\n1001,0");
    writeDefault("Condition.csv", "id,isComplate\n2001,0");
    CsvManager* registry = CsvManager::getInstance();
    registry->getCsvData("Item.csv")->setValue("1001", "isGet", "1");
    registry->getCsvData("Condition.csv")->setValue("2001", "isComplate", "1");
    // Blocked only after both tables are loaded; a folder standing there at load time would be
    // moved aside instead.
    writable.write("Item.csv/blocked", "");
    engine::Log::clear();
    EXPECT_FALSE(registry->saveAll());
    EXPECT_TRUE(engine::Log::contains("Item.csv: could not be saved"));
    EXPECT_EQ(saved("Condition.csv"), "id,isComplate\n2001,1");
    // The memory copy is kept and goes out with the next save that can write.
    std::filesystem::remove_all(writable.path() + "Item.csv");
    EXPECT_TRUE(registry->saveAll());
    EXPECT_EQ(saved("Item.csv"), "id,isGet\n1001,1");
}

// The load renames the whole folder, its contents included, which also frees the path: that is why
// the saveAll below can write Item.csv.
TEST_F(DataTest, ASavedTableThatCannotBeReadIsKeptAsideAndLogged) {
    writeDefault("Item.csv", "id,isGet\n1001,0");
    // Something that is not a readable file stands where the saved copy goes.
    writable.write("Item.csv/progress", "what was there");
    CsvData* items = CsvManager::getInstance()->getCsvData("Item.csv");
    EXPECT_EQ(items->getValue("1001", "isGet"), "0");
    EXPECT_TRUE(engine::Log::contains("Item.csv: the saved copy cannot be read; kept aside as"));
    EXPECT_EQ(writable.read("Item.csv.unreadable-1/progress"), "what was there");
    ASSERT_TRUE(CsvManager::getInstance()->saveAll());
    EXPECT_EQ(saved("Item.csv"), "id,isGet\n1001,0");

    // A second one later goes beside the first, which stays.
    std::filesystem::remove(writable.path() + "Item.csv");
    writable.write("Item.csv/progress", "second");
    CsvManager::destroyInstance();
    engine::Log::clear();
    CsvManager::getInstance()->getCsvData("Item.csv");
    EXPECT_EQ(writable.read("Item.csv.unreadable-1/progress"), "what was there");
    EXPECT_EQ(writable.read("Item.csv.unreadable-2/progress"), "second");
}

TEST_F(DataTest, AnEmptySavedTableIsLoggedAndTheDefaultsAreSaved) {
    writeDefault("Condition.csv", "id,isComplate\n2001,0");
    writeSaved("Condition.csv", "");
    CsvData* conditions = CsvManager::getInstance()->getCsvData("Condition.csv");
    EXPECT_EQ(conditions->getCount(), 1);
    EXPECT_TRUE(engine::Log::contains("Condition.csv: the saved copy is empty; the default copy is used"));
    // No cell was set, but the default that was read differs from the empty file, so the table
    // counts as changed and is written.
    ASSERT_TRUE(CsvManager::getInstance()->saveAll());
    EXPECT_EQ(saved("Condition.csv"), "id,isComplate\n2001,0");
}

TEST_F(DataTest, TheStartRemovesWhatKilledSavesLeftAndNothingElse) {
    writeDefault("Item.csv", "id,isGet\n1001,0");
    writeSaved("Item.csv", "id,isGet\n1001,1");
    // What a kill between the write and the rename leaves, for tables loaded in this run and not.
    const std::vector<std::string> leftOver = {"Item.csv.tmp4242_0", "Item.csv.tmp4242_17", "Hint_English.csv.tmp9_3",
                                               "DangoPuzzle.csv.tmp1_0"};
    // Each of these lacks one part of the pattern table name, .csv.tmp, number, underscore,
    // number: another extension, another suffix, no numbers, a letter for the first number, and no
    // .csv. Loosening the pattern would delete files that are not leftovers.
    const std::vector<std::string> others = {"UserDefault.json.tmp4242_1", "Item.csv.unreadable-1", "Item.csv.tmp",
                                             "Item.csv.tmpa_1", "notes.tmp1_1"};
    for (const auto& name : leftOver) writeSaved(name, "id,isGet\n10");
    for (const auto& name : others) writeSaved(name, "x");

    CsvManager::getInstance();
    std::set<std::string> expected(others.begin(), others.end());
    // Hint_Japanese.csv is written by the start itself, even with no default planted for it.
    expected.insert({"Item.csv", "Hint_Japanese.csv"});
    EXPECT_EQ(filesIn(writable.path()), expected);
    EXPECT_TRUE(engine::Log::contains("Item.csv.tmp4242_0, left by an interrupted write"));
    EXPECT_EQ(CsvManager::getInstance()->getCsvData("Item.csv")->getValue("1001", "isGet"), "1");
}

TEST_F(DataTest, SaveAllWritesOnlyTheTablesThatChanged) {
    writeDefault("Item.csv", "id,isGet\n1001,0");
    writeSaved("Condition.csv", "id,isComplate\n2001,0");
    writeSaved("Hint_English.csv", "id,isOpen\r\n3001,0\r\n");
    CsvManager* registry = CsvManager::getInstance();
    CsvData* items = registry->getCsvData("Item.csv");
    CsvData* conditions = registry->getCsvData("Condition.csv");
    CsvData* hints = registry->getCsvData("Hint_English.csv");
    // Read from the defaults, or from a saved copy in another form: both count as changed.
    EXPECT_TRUE(items->isChanged());
    // Read from a saved copy that already has the exact form a save would give it, so there is
    // nothing to write.
    EXPECT_FALSE(conditions->isChanged());
    EXPECT_TRUE(hints->isChanged());
    ASSERT_TRUE(registry->saveAll());
    EXPECT_EQ(saved("Item.csv"), "id,isGet\n1001,0");
    EXPECT_EQ(saved("Hint_English.csv"), "id,isOpen\n3001,0\n");

    // Writing a cell its own value changes nothing; another value marks the table.
    conditions->setValue("2001", "isComplate", "0");
    EXPECT_FALSE(conditions->isChanged());
    const auto before = std::filesystem::last_write_time(writable.path() + "Condition.csv");
    // Moving the time back an hour makes any rewrite visible; a quick rewrite might otherwise get
    // the same time stamp.
    std::filesystem::last_write_time(writable.path() + "Condition.csv", before - std::chrono::hours(1));
    ASSERT_TRUE(registry->saveAll());
    EXPECT_EQ(std::filesystem::last_write_time(writable.path() + "Condition.csv"), before - std::chrono::hours(1));
    conditions->setValue("2001", "isComplate", "1");
    EXPECT_TRUE(conditions->isChanged());
    ASSERT_TRUE(registry->saveAll());
    EXPECT_FALSE(conditions->isChanged());
    EXPECT_EQ(saved("Condition.csv"), "id,isComplate\n2001,1");
    // A new row is a change too.
    conditions->appendRow({"2002", "0"});
    ASSERT_TRUE(registry->saveAll());
    EXPECT_EQ(saved("Condition.csv"), "id,isComplate\n2001,1\n2002,0");
}

// One save of several tables syncs each file and the folder once, and a table that cannot be
// written leaves its old file whole while the others are replaced: the log names it.
TEST_F(DataTest, OneSaveSyncsEachTableAndTheFolderOnce) {
    writeDefault("Item.csv", "id,isGet\n1001,0");
    writeDefault("Condition.csv", "id,isComplate\n2001,0");
    writeDefault("DangoPuzzle.csv", "id,clear,hint\n1,0,0");
    CsvManager* registry = CsvManager::getInstance();
    for (const char* table : {"Item.csv", "Condition.csv", "DangoPuzzle.csv"}) registry->getCsvData(table);
    // Writes the three defaults out first, so that the counted save below covers only the edits.
    ASSERT_TRUE(registry->saveAll());
    registry->getCsvData("Item.csv")->setValue("1001", "isGet", "1");
    registry->getCsvData("Condition.csv")->setValue("2001", "isComplate", "1");
    registry->getCsvData("DangoPuzzle.csv")->setValue("1", "clear", "1");
    // The counters already include the saves above, so only differences are compared. The Japanese
    // hints are registered as well but unchanged, which is why the counts are 3 and not 4.
    const auto before = engine::FileUtils::syncCount();
    ASSERT_TRUE(registry->saveAll());
    const auto after = engine::FileUtils::syncCount();
    EXPECT_EQ(after.files - before.files, 3u);
    EXPECT_EQ(after.folders - before.folders, 1u);
    EXPECT_EQ(after.replaced - before.replaced, 3u);

    registry->getCsvData("Item.csv")->setValue("1001", "isGet", "0");
    registry->getCsvData("Condition.csv")->setValue("2001", "isComplate", "0");
    // The old file must go before a folder can take its name.
    std::filesystem::remove(writable.path() + "Condition.csv");
    writable.write("Condition.csv/blocked", "");
    engine::Log::clear();
    EXPECT_FALSE(registry->saveAll());
    EXPECT_TRUE(engine::Log::contains(writable.path() + "Condition.csv: could not be saved; the previous copy stays"));
    EXPECT_EQ(saved("Item.csv"), "id,isGet\n1001,0");
    EXPECT_EQ(saved("DangoPuzzle.csv"), "id,clear,hint\n1,1,0");
    // The exact set also shows that the failed write left no temporary file behind.
    EXPECT_EQ(filesIn(writable.path()),
              (std::set<std::string>{"Hint_Japanese.csv", "Item.csv", "Condition.csv", "DangoPuzzle.csv"}));
}
