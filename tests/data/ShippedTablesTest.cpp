// The default tables packed with the game hold what the managers index and the hint rules name.
#include <set>

#include "DataFixture.h"
#include "data/Common.h"
#include "data/CsvConstants.h"
#include "data/Hint.h"
#include "framework/GameLayer.h"
#include "minigames/DrawObjGame.h"
#include "minigames/EffectorGame.h"
#include "minigames/HaxagonPuzzle.h"
#include "minigames/TowerOfHanoi.h"
#include "minigames/YadokariWalk.h"

namespace {
// Points the resource root at the source tree, so load() reads the tables that are packed with the
// game and not test data.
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
        // The RefPtr takes its own reference first, then the one that came from create is given
        // back, which leaves the returned pointer as the owner. In the other order the table could
        // die before the RefPtr held it.
        engine::RefPtr<CsvData> table(CsvData::create(name));
        table->releaseRef();
        return table;
    }
    // Keeps the order in which getValues lists the rows, so comparing the result with range()
    // catches a gap, a repeat and a misplaced row at once.
    std::vector<int> ids(CsvData* table) {
        std::vector<int> numbers;
        for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) numbers.push_back(Vesk::Common::stoi(id));
        return numbers;
    }
    // Both ends are included: range(1, 3) gives 1, 2, 3. A last below first gives an empty list.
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
    // 244 rows counted from 2001 reach 2244, the highest id the rules read. More rows are allowed.
    ASSERT_GE(conditionIds.size(), 244u);
    // The end follows from the row count, so the table may grow without a change here: 250 rows
    // must be exactly 2001 to 2250. One gap shifts the later ids and breaks the equality.
    EXPECT_EQ(conditionIds, range(2001, 2000 + static_cast<int>(conditionIds.size())));

    auto dango = load("DangoPuzzle.csv");
    EXPECT_EQ(dango->getKeys(), (std::vector<std::string>{"id", "clear", "hint"}));
    EXPECT_EQ(ids(dango.get()), range(1, 300));
}

TEST_F(ShippedTables, EveryHintTableHoldsTheHintsTheRulesGiveAndWellFormedConditions) {
    // Ids that must exist in each language's table. They are compared as a set, so their order
    // here has no meaning.
    const std::set<int> named = {3036, 3037, 3039, 3029, 3038, 3040, 3049, 3138, 3144, 3145, 3147, 3148,
                                 3274, 3256, 3322, 3276, 3258, 3316, 3294, 3247, 3254, 3249, 3266, 3267,
                                 3268, 3263, 3270, 3297, 3302, 3290, 3251, 3261, 3237, 3287, 3291, 3292,
                                 3285, 3286, 3324, 3325, 3308};
    // Each language has its own hint table, so an id added to one of them has to be added to all
    // five. The key is printed with each failure to tell which table is wrong.
    for (const char* key : {"Japanese", "English", "Korean", "Simplified", "Traditional"}) {
        auto hints = load(Hint::tableName(key));
        // A negative column number means the header lacks that name. The columns may stand in any
        // order, unlike the tables above, whose headers are compared whole.
        for (const char* column : {"id", "text", "conditionId", "conditionKey", "isOpen"})
            EXPECT_GE(hints->checkColumnNumber(column), 0) << key << " " << column;
        std::vector<int> hintIds = ids(hints.get());
        std::set<int> present(hintIds.begin(), hintIds.end());
        // The set drops repeats, so it is smaller than the list as soon as one id occurs twice.
        EXPECT_EQ(present.size(), hintIds.size()) << key << ": a repeated id";
        for (int id : named) EXPECT_TRUE(present.count(id)) << key << " lacks " << id;
        for (const std::string& id : hints->getValues(CsvConstants::Keys::ID)) {
            auto numbers = CsvData::getNestData(hints->getValue(id, "conditionId"));
            auto keys = CsvData::getNestData(hints->getValue(id, "conditionKey"));
            // Condition numbers and keys are lists inside one cell each. Spare keys are accepted,
            // but with fewer keys than numbers some condition would be left without one.
            EXPECT_GE(keys.size(), numbers.size()) << key << " " << id;
            // The round trip through int must give the same text back. "2001" passes, while
            // "02001" or a number with a stray blank would come back different and fail.
            for (const std::string& number : numbers)
                EXPECT_EQ(Vesk::Common::to_string(Vesk::Common::stoi(number)), number) << key << " " << id;
        }
    }
}

namespace {
// The sentence ids the game asks for: a first id and how many follow it (paged texts, level
// buttons and the per-level cards and captions).
struct SentenceUse {
    // An entry covers first up to first + count - 1: {19, 4} stands for the rows 19, 20, 21 and
    // 22.
    int first;
    int count;
    const char* what;
};
// Ranges may overlap, since several screens draw on the same rows: {72, 15} reaches 86 and {74,
// 50} reaches 123, so row 74 is checked for both. The third field tells in a failure which use was
// being checked. Ids taken from the classes' constants follow those classes when they change.
const SentenceUse SENTENCE_USES[] = {
    {2, 1, "hint question"},
    {3, 1, "video failed"},
    {4, 1, "full item bar"},
    {8, 1, "back to the title"},
    {10, 1, "bonus stage notice"},
    {13, 1, "new game question"},
    {19, 4, "tower level buttons (18 + n)"},
    {24, 4, "menu captions back, setting, retry, hint"},
    {29, 1, "menu banner caption"},
    {33, 1, "close captions"},
    {34, 1, "tutorial offer"},
    {35, 5, "tutorial room coach marks"},
    {40, 3, "settings rows"},
    {44, 3, "play tutorial pages"},
    {GameLayer::SKIP_TITLE, 1, "skip button"},
    {49, 1, "menu line caption"},
    {50, 1, "mini-game retry caption"},
    {51, 1, "result message"},
    {56, 1, "how to move pages"},
    {62, 2, "tile game alert buttons"},
    {EffectorGame::FIRST_PAGE_SENTENCE, 3, "tile game tutorial"},
    {TowerOfHanoi::FIRST_PAGE_SENTENCE, 2, "tower tutorial"},
    {DrawObjGame::FIRST_PAGE_SENTENCE, 2, "line drawing tutorial"},
    {YadokariWalk::FIRST_PAGE_SENTENCE, 3, "hermit crab tutorial"},
    {74, 2, "dango tutorial"},
    {HaxagonPuzzle::FIRST_PAGE_SENTENCE, 1, "hexagon tutorial"},
    {DrawObjGame::FIRST_PAGE_SENTENCE + 1, DrawObjGame::MAX_LEVEL, "line drawing cards (69 + level)"},
    {72, 15, "hermit crab cards (71 + level)"},
    {74, 50, "dango board captions (level + 73)"},
    {83, 2, "meter skip question (83 then 84)"},
    {85, 2, "phone pattern lock"},
    {87, 1, "hotel guest book"},
    {88, 1, "telephone door"},
};
}  // namespace

TEST_F(ShippedTables, EverySentenceTheGameShowsHasAShortTextInEveryLanguage) {
    auto sentences = load("Sentence.csv");
    const std::vector<std::string> languages = {"Japanese", "English", "Korean", "Simplified", "Traditional"};
    // Names and order of the columns must both match. The languages are looked up by these names
    // below.
    EXPECT_EQ(sentences->getKeys(), (std::vector<std::string>{"id", "Japanese", "English", "Korean", "Simplified",
                                                               "Traditional"}));
    std::vector<int> present = ids(sentences.get());
    std::set<int> rows(present.begin(), present.end());
    for (const SentenceUse& use : SENTENCE_USES) {
        for (int id = use.first; id < use.first + use.count; ++id) {
            // Stops the whole test at a missing row, because the text checks below have nothing to
            // look at without it.
            ASSERT_TRUE(rows.count(id)) << use.what << ": no row " << id;
            for (const std::string& language : languages) {
                const std::string text = sentences->getValue(Vesk::Common::to_string(id), language);
                // "%" is taken out before the test for emptiness, so a cell holding nothing but
                // "%" and blanks counts as empty. find_first_not_of gives npos for an empty text
                // and for one of blanks alone.
                const std::string shown = Vesk::Common::replaceString(text, "%", "");
                EXPECT_NE(shown.find_first_not_of(' '), std::string::npos) << use.what << ": " << id << " " << language;
                // "#" is dropped on screen; a text that needs it has lost a comma.
                EXPECT_EQ(text.find('#'), std::string::npos) << id << " " << language;
                // A caption or a dialog line, not a page of text.
                EXPECT_LE(text.size(), 160u) << id << " " << language;
            }
        }
    }
}
