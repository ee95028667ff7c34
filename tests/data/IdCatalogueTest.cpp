// The two id headers: one name for every id and one id for every name, each id a row of its
// shipped table, the old names and the ranges pointing where they say.
#include "data/ConditionIds.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "IdScan.h"
#include "data/ItemIds.h"

namespace {

// Collects the number before the first comma of each row. The column line has to be skipped
// because stol throws on text that does not start with a number, and blank lines are passed over
// for the same reason. A row without a comma is read whole, and a repeated id is kept once.
std::set<long> tableIds(const std::string& file) {
    std::set<long> ids;
    std::istringstream lines(idscan::readFile(idscan::sourceDir() + "/res/CsvData/" + file));
    std::string line;
    std::getline(lines, line);  // the column names
    while (std::getline(lines, line))
        if (!line.empty()) ids.insert(std::stol(line.substr(0, line.find(','))));
    return ids;
}

// Ties a header to the kind of id it may hold and to the table that must have a row for each of
// them, so both tests below run once per header.
struct HeaderCase {
    const char* header;
    idscan::Kind kind;
    const char* table;
};

class IdCatalogue : public testing::TestWithParam<HeaderCase> {
protected:
    idscan::Catalogue read() const {
        return idscan::catalogue(idscan::readFile(idscan::sourceDir() + "/src/data/" + GetParam().header));
    }
};

TEST_P(IdCatalogue, EveryIdHasOneNameAndEveryNameOneId) {
    const idscan::Catalogue ids = read();
    // Stops the test when the parser finds next to nothing; with an empty catalogue the loops
    // below would pass without checking a single id.
    ASSERT_GT(ids.ids.size(), 100u) << "the header's ids were not read";
    std::map<long, std::string> names;
    std::set<std::string> seen;
    for (const idscan::Entry& e : ids.ids) {
        EXPECT_EQ(idscan::kindOf(e.value), GetParam().kind) << e.name << " = " << e.value << " is outside the header's ids";
        // emplace leaves an existing entry alone, so on a repeated value "at" still points to the
        // first name and the message can show both.
        auto [at, fresh] = names.emplace(e.value, e.name);
        EXPECT_TRUE(fresh) << e.value << " is named twice: " << at->second << " and " << e.name;
        EXPECT_TRUE(seen.insert(e.name).second) << e.name << " names two ids";
    }
    for (const auto& [old, name] : ids.oldNames) {
        // Old names go into the same set as the ids' names, so an old name that repeats a current
        // name or another old name fails here.
        EXPECT_TRUE(seen.insert(old).second) << "old name " << old << " is also an id's name";
        bool named = false;
        // Only the ids are searched, so an old name that points at a range bound or at another old
        // name fails.
        for (const idscan::Entry& e : ids.ids) named = named || e.name == name;
        EXPECT_TRUE(named) << "old name " << old << " points at " << name << ", which names no id";
    }
}

TEST_P(IdCatalogue, EveryNamedIdHasARowInTheShippedTable) {
    const std::set<long> rows = tableIds(GetParam().table);
    // An empty set would otherwise report every id as missing instead of pointing at the table
    // itself.
    ASSERT_FALSE(rows.empty());
    // The loop reads a data member of a temporary catalogue, which keeps the whole catalogue alive
    // until the loop ends. An accessor returning a reference would not.
    for (const idscan::Entry& e : read().ids) EXPECT_TRUE(rows.count(e.value)) << e.name << " = " << e.value;
}

INSTANTIATE_TEST_SUITE_P(Headers, IdCatalogue,
                         testing::Values(HeaderCase{"ItemIds.h", idscan::Kind::ITEM, "Item.csv"},
                                         HeaderCase{"ConditionIds.h", idscan::Kind::CONDITION, "Condition.csv"}),
                         [](const testing::TestParamInfo<HeaderCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // header's file name with its dot cannot serve.
                             return info.param.kind == idscan::Kind::ITEM ? std::string("ItemIds")
                                                                          : std::string("ConditionIds");
                         });

// The header text read is the header compiled.
TEST(IdCatalogueText, IsWhatTheCompilerSees) {
    const idscan::Catalogue items = idscan::itemCatalogue();
    const idscan::Catalogue conditions = idscan::conditionCatalogue();
    // Searches the ids first and then the range bounds. A name that was not parsed gives 0, which
    // fails the comparison; the literal is a long so that all returns have the type of the entry's
    // value.
    auto value = [](const idscan::Catalogue& c, const std::string& name) {
        for (const idscan::Entry& e : c.ids)
            if (e.name == name) return e.value;
        for (const idscan::Entry& e : c.range)
            if (e.name == name) return e.value;
        return 0L;
    };
    EXPECT_EQ(value(items, "DRIVER_HANDLE"), ItemIds::DRIVER_HANDLE);
    EXPECT_EQ(value(items, "NIPPER"), ItemIds::NIPPER);
    EXPECT_EQ(value(items, "HAMMOCK_FLOWER"), ItemIds::HAMMOCK_FLOWER);
    EXPECT_EQ(value(items, "LAST_BONUS"), ItemIds::Range::LAST_BONUS);
    EXPECT_EQ(value(conditions, "STORY_CLEARED"), ConditionIds::STORY_CLEARED);
    EXPECT_EQ(value(conditions, "ELEPHANT_NET_CUT"), ConditionIds::ELEPHANT_NET_CUT);
    EXPECT_EQ(value(conditions, "FIRST_EVENING"), ConditionIds::Range::FIRST_EVENING);
}

// Each range starts and ends on the ids it names; every collectible has its name.
TEST(IdCatalogueRanges, BoundTheIdsTheySay) {
    // Checked by the compiler, so moving a bound away from its id breaks the build of this test
    // rather than a run.
    static_assert(ItemIds::Range::FIRST == ItemIds::EFFECTOR);
    static_assert(ItemIds::Range::FIRST_EVENING == ItemIds::EVENING_MONEY);
    static_assert(ItemIds::Range::LAST_EVENING == ItemIds::EVENING_NIPPER);
    static_assert(ItemIds::Range::FIRST_TUTORIAL == ItemIds::DRIVER_HANDLE);
    static_assert(ItemIds::Range::LAST_TUTORIAL == ItemIds::DRIVER);
    static_assert(ItemIds::Range::FIRST_BONUS == ItemIds::COUNTER_FLOWER);
    static_assert(ItemIds::Range::LAST_COLLECTIBLE == ItemIds::HAMMOCK_FLOWER);
    static_assert(ConditionIds::Range::FIRST == ConditionIds::TUTORIAL_DONE);
    static_assert(ConditionIds::Range::FIRST_EVENING == ConditionIds::EVENING_YELLOW_SUITCASE_LOCK_SOLVED);

    const idscan::Catalogue items = idscan::itemCatalogue();
    // The bonus ids up to the last collectible must be without gaps: one unnamed number between
    // the two bounds fails.
    for (long id = ItemIds::Range::FIRST_BONUS; id <= ItemIds::Range::LAST_COLLECTIBLE; ++id)
        EXPECT_NE(items.byValue(id), nullptr) << "collectible " << id << " has no name";
    for (const idscan::Entry& e : items.ids) {
        const bool evening = e.value >= ItemIds::Range::FIRST_EVENING && e.value <= ItemIds::Range::LAST_EVENING;
        const bool bonus = e.value >= ItemIds::Range::FIRST_BONUS;
        // An item must lie either up to LAST_TUTORIAL or from FIRST_BONUS to LAST_BONUS, so a new
        // id in the gap between the two fails here.
        EXPECT_TRUE(bonus || e.value <= ItemIds::Range::LAST_TUTORIAL) << e.name << " lies past the pictured items";
        EXPECT_FALSE(bonus && e.value > ItemIds::Range::LAST_BONUS) << e.name;
        // rfind with position 0 tests for a prefix. The check runs one way: an EVENING_ name must
        // lie in the evening range, but an id in that range may be named otherwise.
        if (e.name.rfind("EVENING_", 0) == 0) {
            EXPECT_TRUE(evening) << e.name << " lies outside the bonus stage's items";
        }
    }
    for (const idscan::Entry& e : idscan::conditionCatalogue().ids) {
        if (e.name.rfind("EVENING_", 0) == 0) {
            // Conditions are checked against a lower bound only, so an EVENING_ condition may take
            // any number from FIRST_EVENING up.
            EXPECT_GE(e.value, ConditionIds::Range::FIRST_EVENING) << e.name << " lies outside the bonus stage's";
        }
    }
}

}  // namespace
