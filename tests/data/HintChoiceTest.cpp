// Choosing the current hint: the walk over the hint table, the waiter substitutes and the
// rules for a full inventory bar.
#include <functional>

#include "DataFixture.h"
#include "data/ConditionIds.h"
#include "data/ItemIds.h"

using datatest::DataTest;
using datatest::HintRow;

namespace {
// Marks the item as picked up in the item table only. The bar's size comes from heldCount, so a
// test that needs a full bar has to set that as well.
void got(int item) { ItemManager::getInstance()->getItem(item)->obtainItem(); }
// Calls use() without obtaining the item first. A case that needs an item both got and used has to
// call got() too.
void used(int item) { ItemManager::getInstance()->getItem(item)->use(); }
// Does the same as got(). An item counts as held while it is got and not used, so the name is true
// only as long as the test does not also call used() on it.
void held(int item) { got(item); }
void complete(int condition) { ProgressManager::getInstance()->getCondition(condition)->complate(); }

// Turns a null hint into 0, which no hint row in these tests uses, so a missing hint shows up as a
// plain mismatch instead of a crash.
int chosen() {
    Hint* hint = ProgressManager::getInstance()->getHint();
    return hint ? hint->getHintId() : 0;
}

struct WalkCase {
    const char* what;
    std::vector<HintRow> hints;
    // Runs after the tables are written and the play scene is entered, so it may go through the
    // managers and change items, conditions or hints.
    std::function<void()> setup;
    int expected;
};

class HintWalk : public DataTest, public ::testing::WithParamInterface<WalkCase> {};
}  // namespace

TEST_P(HintWalk, TakesTheFirstHintNoneOfWhoseConditionsHolds) {
    writeProgressDefaults(GetParam().hints);
    enterPlayScene();
    GetParam().setup();
    EXPECT_EQ(chosen(), GetParam().expected) << GetParam().what;
}

// One holding condition is enough to pass a hint: with 2001 complete, "1001|2001" is passed
// although 1001 was never picked up, and the walk goes on to 3002. With "2001|1001" and the single
// key isComplate, 1001 has no key of its own and is asked for used; it is only picked up, so 3001
// stays. When every candidate is passed, the last one is returned as it stands: 3029, not 3036,
// which follows it in the table but is a substitute.
INSTANTIATE_TEST_SUITE_P(
    Cases, HintWalk,
    ::testing::Values(
        WalkCase{"nothing holds", {{3001, "1001", "isGet"}, {3002, "1002", "isGet"}}, [] {}, 3001},
        WalkCase{"the second condition holding passes the hint",
                 {{3001, "1001|2001", "isGet|isComplate"}, {3002, "1002", "isGet"}},
                 [] { complete(ConditionIds::TUTORIAL_DONE); }, 3002},
        WalkCase{"isGet asks for picked up", {{3001, "1001", "isGet"}, {3002, "1002", "isGet"}},
                 [] { got(ItemIds::EFFECTOR); }, 3002},
        WalkCase{"any other key asks for used", {{3001, "1001", "isUse"}, {3002, "1002", "isGet"}},
                 [] { got(ItemIds::EFFECTOR); }, 3001},
        WalkCase{"used passes an isUse condition", {{3001, "1001", "isUse"}, {3002, "1002", "isGet"}},
                 [] { used(ItemIds::EFFECTOR); }, 3002},
        WalkCase{"a hint number asks whether that hint was given", {{3001, "3002", "isOpen"}, {3002, "1002", "isGet"}},
                 [] { Hint::createWithId("3002")->releaseHint(); }, 3002},
        WalkCase{"a missing item reads as holding", {{3001, "1999", "isGet"}, {3002, "1002", "isGet"}}, [] {}, 3002},
        WalkCase{"a missing condition reads as holding", {{3001, "2999", "isComplate"}, {3002, "1002", "isGet"}}, [] {},
                 3002},
        WalkCase{"the substitutes are never chosen by the walk",
                 {{3036, "1001", "isGet"}, {3037, "1001", "isGet"}, {3039, "1001", "isGet"}, {3001, "1001", "isGet"}},
                 [] {}, 3001},
        WalkCase{"every hint passed gives the last one, unrefined",
                 {{3001, "2001", "isComplate"}, {3029, "2001", "isComplate"}, {3036, "1001", "isGet"}},
                 [] { complete(ConditionIds::TUTORIAL_DONE); }, 3029},
        WalkCase{"a repeated id reads its first row",
                 {{3001, "1001", "isGet"}, {3001, "1005", "isGet"}, {3002, "1002", "isGet"}},
                 [] { got(ItemIds::EFFECTOR); }, 3002},
        WalkCase{"fewer keys than numbers: the item is asked for used",
                 {{3001, "2001|1001", "isComplate"}, {3002, "1002", "isGet"}},
                 [] { got(ItemIds::EFFECTOR); },
                 3001}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

namespace {
// The two positions belong to two separate views, the night town's TableView1 and the day town's
// Restaurant13. Each hint's swap is tied to one of them.
struct WaiterCase {
    int hint;
    const char* tableView1;
    const char* restaurant13;
    int expected;
};
class WaiterSubstitute : public DataTest, public ::testing::WithParamInterface<WaiterCase> {};
}  // namespace

TEST_P(WaiterSubstitute, SwapsTheHintByWhereTheWaiterStands) {
    const WaiterCase& c = GetParam();
    // The only row waits for item 1001, which nobody picks up, so the walk must choose c.hint. A
    // different result can then come only from the waiter substitution.
    writeProgressDefaults({{c.hint, "1001", "isGet"}});
    enterPlayScene();
    // The positions are static members, not part of the tables, and have to be set before chosen()
    // asks for the hint.
    TableView1::WaiterPosition = c.tableView1;
    Restaurant13::WaiterPosition = c.restaurant13;
    EXPECT_EQ(chosen(), c.expected) << c.hint << " " << c.tableView1 << " " << c.restaurant13;
}

// Most hints appear with a position that swaps them and one that does not. For 3029 the restaurant
// stays at Center while TableView1 goes from Center to Over, and the result goes from 3036 to
// 3029, so TableView1 decides. For 3152 TableView1 stays at Center while the restaurant goes from
// Center to Counter, and the result goes from 3037 to 3152, so Restaurant13 decides. 3153 and 3001
// keep their own number.
INSTANTIATE_TEST_SUITE_P(
    Rules, WaiterSubstitute,
    ::testing::Values(WaiterCase{3029, "Center", "Center", 3036}, WaiterCase{3029, "Over", "Center", 3029},
                      WaiterCase{3040, "Over", "Center", 3039}, WaiterCase{3040, "Center", "Counter", 3040},
                      WaiterCase{3038, "Counter", "Center", 3036}, WaiterCase{3038, "Over", "Counter", 3038},
                      WaiterCase{3049, "Over", "Center", 3037}, WaiterCase{3049, "Counter", "Center", 3049},
                      WaiterCase{3138, "Center", "Counter", 3039}, WaiterCase{3138, "Over", "Center", 3138},
                      WaiterCase{3144, "Counter", "Center", 3037}, WaiterCase{3144, "Center", "Counter", 3144},
                      WaiterCase{3145, "Counter", "Center", 3037}, WaiterCase{3145, "Center", "Counter", 3145},
                      WaiterCase{3147, "Counter", "Center", 3037}, WaiterCase{3147, "Center", "Counter", 3147},
                      WaiterCase{3148, "Counter", "Center", 3037}, WaiterCase{3148, "Center", "Counter", 3148},
                      // The left tables, shut while the waiter stands at the centre (as after a
                      // start): the chicken and the cutlery (the right table's code) on the night
                      // town's, the pizza cut and lifted on the day town's; the cooler box's nudge
                      // needs no waiter.
                      WaiterCase{3030, "Center", "Counter", 3036}, WaiterCase{3030, "Over", "Center", 3030},
                      WaiterCase{3030, "Counter", "Center", 3030}, WaiterCase{3053, "Center", "Counter", 3036},
                      WaiterCase{3053, "Counter", "Center", 3053}, WaiterCase{3053, "Over", "Center", 3053},
                      WaiterCase{3152, "Center", "Center", 3037}, WaiterCase{3152, "Center", "Counter", 3152},
                      WaiterCase{3154, "Over", "Center", 3037}, WaiterCase{3154, "Center", "Counter", 3154},
                      WaiterCase{3153, "Center", "Center", 3153},
                      WaiterCase{3001, "Center", "Counter", 3001}));

namespace {
struct FullBarCase {
    const char* what;
    // What the bar hook reports. It is independent of the item table, where the test marks just
    // one item as got.
    int heldCount;
    HintRow hint;
    int expected;
};
class FullBarTrigger : public DataTest, public ::testing::WithParamInterface<FullBarCase> {};
}  // namespace

// Item 1152 held makes rule 8 hold; whether it is used depends only on the bar and on the
// chosen hint's last condition.
TEST_P(FullBarTrigger, RulesApplyOnlyWithAFullBarAndAPickUpAsTheLastCondition) {
    // With a single row, the walk's choice is known beforehand, and its last condition is the one
    // the rules look at.
    writeProgressDefaults({GetParam().hint});
    enterPlayScene();
    heldCount = GetParam().heldCount;
    held(ItemIds::EVENING_SWIM_RING);
    EXPECT_EQ(chosen(), GetParam().expected) << GetParam().what;
}

// Thirteen items leave the walk's 3001 alone and fourteen let rule 8 replace it with 3247. Only
// the last condition counts: "1001|2001" ends in a story condition and keeps 3001, while
// "2001|1001" ends in a pick-up and gives 3247. A bonus item such as 1201 does not count as a
// pick-up here. In the last case 3029 would become 3036 through the waiter, yet the rule's 3247 is
// what comes out.
INSTANTIATE_TEST_SUITE_P(
    Cases, FullBarTrigger,
    ::testing::Values(FullBarCase{"13 held", 13, {3001, "1001", "isGet"}, 3001},
                      FullBarCase{"14 held", 14, {3001, "1001", "isGet"}, 3247},
                      FullBarCase{"last condition asks for used", 14, {3001, "1001", "isUse"}, 3001},
                      FullBarCase{"last condition is a bonus item", 14, {3001, "1201", "isGet"}, 3001},
                      FullBarCase{"pick-up first, condition last", 14, {3001, "1001|2001", "isGet|isComplate"}, 3001},
                      FullBarCase{"condition first, pick-up last", 14, {3001, "2001|1001", "isComplate|isGet"}, 3247},
                      FullBarCase{"waiter substitute replaced as well", 14, {3029, "1001", "isGet"}, 3247}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The counterpart of the last case above: the same hint and a full bar, but item 1152 is not held,
// so no rule takes over. The waiter positions are not set here, so the result rests on the ones
// the reset leaves.
TEST_F(DataTest, AFullBarWithNoRuleHoldingKeepsTheWaiterSubstitute) {
    writeProgressDefaults({{3029, "1001", "isGet"}});
    enterPlayScene();
    heldCount = 14;
    EXPECT_EQ(chosen(), 3036);
}

namespace {
struct RuleCase {
    // Only labels the failure message and the test's name; 0 marks a case in which no rule holds.
    int rule;
    std::vector<int> gotItems;
    std::vector<int> usedItems;
    std::vector<int> completed;
    int expected;
};
class FullBarRule : public DataTest, public ::testing::WithParamInterface<RuleCase> {};
}  // namespace

TEST_P(FullBarRule, TheFirstRuleThatHoldsNamesTheHint) {
    const RuleCase& c = GetParam();
    // The one hint ends in a pick-up of 1001, and the bar is set to 14 below, so both conditions
    // for consulting the rules are met in every case. 3001 coming back therefore means that no
    // rule held.
    writeProgressDefaults({{3001, "1001", "isGet"}});
    enterPlayScene();
    heldCount = 14;
    // Pick-ups come before uses, so an item listed in both, like 1146 for rule 17, ends up got and
    // used.
    for (int item : c.gotItems) got(item);
    for (int item : c.usedItems) used(item);
    // A completed condition can move the result from one rule to another. Item 1150 held with 1140
    // used gives 3261, and 3237 once 2243 is complete as well; likewise 2235 on top of 2243 turns
    // 3285 into 3286.
    for (int condition : c.completed) complete(condition);
    EXPECT_EQ(chosen(), c.expected) << "rule " << c.rule;
}

// "Held" is got and not used; a used item below is not marked got unless the rule needs it.
INSTANTIATE_TEST_SUITE_P(
    Rules, FullBarRule,
    ::testing::Values(
        RuleCase{1, {1113}, {1140}, {}, 3274}, RuleCase{2, {1123}, {}, {2230}, 3256},
        RuleCase{3, {1135}, {1140}, {2239}, 3322}, RuleCase{4, {1114}, {}, {2244}, 3276},
        RuleCase{5, {1162}, {1140}, {}, 3258}, RuleCase{6, {1130}, {1132}, {}, 3316},
        RuleCase{7, {1125}, {}, {2243}, 3294}, RuleCase{8, {1152}, {}, {}, 3247},
        RuleCase{9, {1153}, {}, {2230}, 3254}, RuleCase{10, {1149}, {1157}, {}, 3249},
        RuleCase{11, {1118}, {}, {2230}, 3266}, RuleCase{12, {1117, 1142}, {}, {}, 3267},
        RuleCase{13, {1143}, {}, {}, 3268}, RuleCase{14, {1116}, {}, {2230}, 3263},
        RuleCase{15, {1141}, {}, {}, 3270}, RuleCase{16, {1155}, {1141}, {}, 3297},
        RuleCase{17, {1145, 1146}, {1146}, {}, 3302}, RuleCase{18, {1128, 1127}, {}, {}, 3290},
        RuleCase{19, {1124}, {1157}, {}, 3251}, RuleCase{20, {1150}, {1140}, {}, 3261},
        RuleCase{21, {1150}, {1140}, {2243}, 3237}, RuleCase{22, {1126}, {}, {2230}, 3287},
        RuleCase{23, {1129, 1156}, {}, {}, 3291}, RuleCase{24, {1156}, {1129}, {}, 3292},
        RuleCase{25, {1154, 1144}, {}, {2243}, 3285}, RuleCase{26, {1154, 1144}, {}, {2243, 2235}, 3286},
        RuleCase{27, {1138, 1154}, {}, {}, 3324}, RuleCase{28, {1139}, {}, {2244}, 3325},
        RuleCase{29, {1134}, {}, {}, 3308},
        // Earlier rules win: rule 1 and rule 8 both hold.
        RuleCase{1, {1113, 1152}, {1140}, {}, 3274},
        // A used item is not held: rule 8 fails, nothing else holds.
        RuleCase{0, {1152}, {1152}, {}, 3001},
        // Rule 12 needs 1117 only got: used as well still counts.
        RuleCase{12, {1117, 1142}, {1117}, {}, 3267}),
    [](const auto& info) { return "rule" + std::to_string(info.param.rule) + "_" + std::to_string(info.index); });

// Both rows are substitutes, which the walk skips, so there is not even a last candidate to fall
// back on and the result is null. Callers of getHint() have to allow for that.
TEST_F(DataTest, NoCandidateGivesNoHint) {
    writeProgressDefaults({{3036, "1001", "isGet"}, {3037, "1001", "isGet"}});
    enterPlayScene();
    EXPECT_EQ(ProgressManager::getInstance()->getHint(), nullptr);
}

TEST_F(DataTest, AChineseDeviceWithoutAScriptChoiceHasNoHintTable) {
    writeProgressDefaults({{3001, "1001", "isGet"}});
    writable.write(SentenceManager::SIMPLIFIED_FONT, "font");
    writable.write(SentenceManager::TRADITIONAL_FONT, "font");
    // Set before the first call to ProgressManager in this test, so the hint table is looked up
    // under the Chinese setting although an English one was written.
    engine::Device::setLanguage(engine::LanguageType::CHINESE);
    enterPlayScene();
    EXPECT_EQ(ProgressManager::getInstance()->getHint(), nullptr);
    // Creating a hint by number still gives an object when there is no table to read, and that
    // hint reports itself as open.
    Hint* unreadable = Hint::createWithId("3001");
    EXPECT_EQ(unreadable->getHintText(), "");
    EXPECT_TRUE(unreadable->isOpen());
    // Saving all tables must not leave behind a hint file whose name lacks its language part.
    CsvManager::getInstance()->saveAll();
    EXPECT_FALSE(savedExists("Hint_.csv"));
}
