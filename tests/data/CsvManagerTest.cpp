#include "data/CsvManager.h"

#include <filesystem>
#include <set>

#include "DataFixture.h"

using datatest::DataTest;

namespace {
std::set<std::string> filesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}
}  // namespace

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
    EXPECT_EQ(filesIn(writable.path()), std::set<std::string>{"Hint_Japanese.csv"});
    EXPECT_EQ(saved("Hint_Japanese.csv"), "id,text,conditionId,conditionKey,isOpen\n3001,あ,2001,isComplate,0\n");

    // Later starts read that copy and write it back unchanged, whatever the default says now.
    writeDefault("Hint_Japanese.csv", "id,text\n3001,changed");
    CsvManager::destroyInstance();
    CsvManager::getInstance();
    EXPECT_EQ(saved("Hint_Japanese.csv"), "id,text,conditionId,conditionKey,isOpen\n3001,あ,2001,isComplate,0\n");
}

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
