#include "data/Condition.h"
#include "data/Hint.h"
#include "data/Item.h"

#include "DataFixture.h"

using datatest::DataTest;

namespace {
struct FlagCase {
    std::string cell;
    bool expected;
};
class FlagRule : public DataTest, public ::testing::WithParamInterface<FlagCase> {};
}  // namespace

TEST_P(FlagRule, AFlagIsTrueUnlessTheCellIsExactlyZero) {
    writeDefault("Item.csv", "id,isGet,isUse\n1001," + GetParam().cell + ",0");
    writeDefault("Condition.csv", "id,isComplate\n2001," + GetParam().cell);
    writeDefault("Hint_English.csv", "id,text,conditionId,conditionKey,isOpen\n3001,t,2001,isComplate," + GetParam().cell);
    EXPECT_EQ(Item::createWithId("1001")->isGet(), GetParam().expected);
    EXPECT_EQ(Condition::createWithId("2001")->isComplate(), GetParam().expected);
    EXPECT_EQ(Hint::createWithId("3001")->isOpen(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cells, FlagRule,
                         ::testing::Values(FlagCase{"0", false}, FlagCase{"1", true}, FlagCase{"", true},
                                           FlagCase{"00", true}, FlagCase{" 0", true}, FlagCase{"no", true}));

TEST_F(DataTest, RecordsReadAndWriteTheOneCachedTable) {
    writeDefault("Item.csv", "id,isGet,isUse\n1001,1,0\n1002,0,0");
    Item* item = Item::createWithId("1001");
    EXPECT_TRUE(item->isGet());
    EXPECT_FALSE(item->isUse());
    EXPECT_EQ(item->getItemId(), 1001);
    Item* twin = Item::createWithId("1001");
    item->use();
    EXPECT_TRUE(twin->isUse());
    EXPECT_TRUE(twin->isGet());
    Item::createWithId("1002")->obtainItem();
    EXPECT_EQ(CsvManager::getInstance()->getCsvData("Item.csv")->serialize(), "id,isGet,isUse\n1001,1,1\n1002,1,0");
}

TEST_F(DataTest, AMissingRowReadsAsDoneAndItsSettersChangeNothing) {
    writeDefault("Item.csv", "id,isGet,isUse\n1001,0,0");
    writeDefault("Condition.csv", "id,isComplate\n2001,0");
    Item* ghost = Item::createWithId("1999");
    EXPECT_TRUE(ghost->isGet());
    EXPECT_TRUE(ghost->isUse());
    EXPECT_TRUE(engine::Log::contains("getByID:1999file :Item.csv"));
    ghost->use();
    Condition* missing = Condition::createWithId("2999");
    EXPECT_TRUE(missing->isComplate());
    missing->reset();
    EXPECT_TRUE(missing->isComplate());
    EXPECT_EQ(CsvManager::getInstance()->getCsvData("Item.csv")->serialize(), "id,isGet,isUse\n1001,0,0");
}

TEST_F(DataTest, ASetterChangesMemoryOnlyUntilTheNextSave) {
    writeDefault("Condition.csv", "id,isComplate\n2001,0");
    writeSaved("Condition.csv", "id,isComplate\n2001,0");
    Condition* condition = Condition::createWithId("2001");
    condition->complate();
    EXPECT_TRUE(condition->isComplate());
    EXPECT_EQ(saved("Condition.csv"), "id,isComplate\n2001,0");
    CsvManager::getInstance()->saveAll();
    EXPECT_EQ(saved("Condition.csv"), "id,isComplate\n2001,1");
    condition->reset();
    EXPECT_FALSE(condition->isComplate());
}

TEST_F(DataTest, AHintGivesItsListsAndItsTextAsStored) {
    writeDefault("Hint_English.csv",
                 "id,text,conditionId,conditionKey,isOpen,fileName\n3005,Use it#then%look,2010|1045,isComplate|isGet,0,x");
    Hint* hint = Hint::createWithId("3005");
    EXPECT_EQ(hint->getHintId(), 3005);
    EXPECT_EQ(hint->getConditionIds(), (std::vector<std::string>{"2010", "1045"}));
    EXPECT_EQ(hint->getConditionKeys(), (std::vector<std::string>{"isComplate", "isGet"}));
    EXPECT_EQ(hint->getHintText(), "Use it#then%look");
    EXPECT_FALSE(hint->isOpen());
    hint->releaseHint();
    EXPECT_TRUE(hint->isOpen());
}

TEST_F(DataTest, AHintIsBoundToTheTableOfTheLanguageCurrentWhenItIsMade) {
    writeDefault("Hint_English.csv", "id,text\n3001,english");
    writeDefault("Hint_Japanese.csv", "id,text\n3001,japanese");
    Hint* english = Hint::createWithId("3001");
    engine::Device::setLanguage(engine::LanguageType::JAPANESE);
    Hint* japanese = Hint::createWithId("3001");
    EXPECT_EQ(english->getHintText(), "english");
    EXPECT_EQ(japanese->getHintText(), "japanese");
}
