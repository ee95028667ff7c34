// The default tables packed with the game hold what the managers index and the hint rules name.
#include <set>

#include "DataFixture.h"
#include "data/Common.h"
#include "data/CsvConstants.h"
#include "data/Hint.h"

namespace {
class ShippedTables : public datatest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        auto& files = engine::FileUtils::getInstance();
        files.setResourceRoot(TARNWICK_SOURCE_DIR);
        files.addSearchPath("res/CsvData");
    }
    // A fresh read of the packed copy (the writable folder is empty).
    engine::RefPtr<CsvData> load(const std::string& name) {
        engine::RefPtr<CsvData> table(CsvData::create(name));
        table->releaseRef();
        return table;
    }
    std::vector<int> ids(CsvData* table) {
        std::vector<int> numbers;
        for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) numbers.push_back(Vesk::Common::stoi(id));
        return numbers;
    }
    static std::vector<int> range(int first, int last) {
        std::vector<int> numbers;
        for (int n = first; n <= last; ++n) numbers.push_back(n);
        return numbers;
    }
};
}  // namespace

TEST_F(ShippedTables, ItemsAndConditionsRunWithoutGapsFromTheirFirstId) {
    auto items = load(CsvConstants::FileName::ITEM);
    EXPECT_EQ(items->getKeys(), (std::vector<std::string>{"id", "isGet", "isUse"}));
    EXPECT_EQ(ids(items.get()), range(1001, 1210));

    auto conditions = load(CsvConstants::FileName::CONDITION);
    EXPECT_EQ(conditions->getKeys(), (std::vector<std::string>{"id", "isComplate"}));
    // The full-bar rules read conditions up to 2244.
    std::vector<int> conditionIds = ids(conditions.get());
    ASSERT_GE(conditionIds.size(), 244u);
    EXPECT_EQ(conditionIds, range(2001, 2000 + static_cast<int>(conditionIds.size())));

    auto dango = load("DangoPuzzle.csv");
    EXPECT_EQ(dango->getKeys(), (std::vector<std::string>{"id", "clear", "hint"}));
    EXPECT_EQ(ids(dango.get()), range(1, 300));
}

TEST_F(ShippedTables, EveryHintTableHoldsTheHintsTheRulesGiveAndWellFormedConditions) {
    const std::set<int> named = {3036, 3037, 3039, 3029, 3038, 3040, 3049, 3138, 3144, 3145, 3147, 3148,
                                 3274, 3256, 3322, 3276, 3258, 3316, 3294, 3247, 3254, 3249, 3266, 3267,
                                 3268, 3263, 3270, 3297, 3302, 3290, 3251, 3261, 3237, 3287, 3291, 3292,
                                 3285, 3286, 3324, 3325, 3308};
    for (const char* key : {"Japanese", "English", "Korean", "Simplified", "Traditional"}) {
        auto hints = load(Hint::tableName(key));
        for (const char* column : {"id", "text", "conditionId", "conditionKey", "isOpen"})
            EXPECT_GE(hints->checkColumnNumber(column), 0) << key << " " << column;
        std::vector<int> hintIds = ids(hints.get());
        std::set<int> present(hintIds.begin(), hintIds.end());
        EXPECT_EQ(present.size(), hintIds.size()) << key << ": a repeated id";
        for (int id : named) EXPECT_TRUE(present.count(id)) << key << " lacks " << id;
        for (const std::string& id : hints->getValues(CsvConstants::Keys::ID)) {
            auto numbers = CsvData::getNestData(hints->getValue(id, "conditionId"));
            auto keys = CsvData::getNestData(hints->getValue(id, "conditionKey"));
            EXPECT_GE(keys.size(), numbers.size()) << key << " " << id;
            for (const std::string& number : numbers)
                EXPECT_EQ(Vesk::Common::to_string(Vesk::Common::stoi(number)), number) << key << " " << id;
        }
    }
}
