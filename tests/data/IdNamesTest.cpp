// No file of src/ but the two id headers holds a numeric item or condition id or gives one a
// second name: every class names its ids from ItemIds.h and ConditionIds.h.
#include "data/ItemIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "IdScan.h"

namespace {

namespace fs = std::filesystem;

// Numbers among the ids that are no id: the file, the number, a word of its line, and why.
struct NotAnId {
    const char* file;
    long value;
    const char* on;
    const char* why;
};
constexpr NotAnId NOT_IDS[] = {
    {"src/chapters/evening_beach/BeachEvening_29_33.h", 2242, "CLOSING_TAG", "the closing wait's action tag"},
};

bool notAnId(const std::string& file, const idscan::Number& n) {
    for (const NotAnId& x : NOT_IDS)
        if (file == x.file && n.value == x.value && n.code.find(x.on) != std::string::npos) return true;
    return false;
}

// What a file holds that it should take from the headers, one line each: "file:line: what to use".
std::vector<std::string> findings(const std::string& file, const std::string& text, const idscan::Catalogue& items,
                                  const idscan::Catalogue& conditions) {
    std::vector<std::string> out;
    for (const idscan::Number& n : idscan::idNumbers(text)) {
        if (notAnId(file, n)) continue;
        const bool item = idscan::kindOf(n.value) == idscan::Kind::ITEM;
        const idscan::Entry* name = (item ? items : conditions).byValue(n.value);
        const std::string header = item ? "ItemIds" : "ConditionIds";
        std::string use = name ? "use " + header + "::" + name->name
                               : "no id of " + header + ".h: name it there (a range bound in its Range)";
        out.push_back(file + ":" + std::to_string(n.line) + ": " + (item ? "item " : "condition ") +
                      std::to_string(n.value) + ": " + use);
    }
    for (const idscan::Alias& a : idscan::aliases(text)) {
        // An old ItemIds name is itself a second name: send the reader to the one it stands for.
        std::string use = a.target;
        const std::string prefix = "ItemIds::";
        if (use.rfind(prefix, 0) == 0) {
            auto old = items.oldNames.find(use.substr(prefix.size()));
            if (old != items.oldNames.end()) use = prefix + old->second;
        }
        out.push_back(file + ":" + std::to_string(a.line) + ": " + a.name + " is a second name of " + a.target +
                      ": use " + use);
    }
    return out;
}

std::vector<std::string> sourceFindings() {
    const idscan::Catalogue items = idscan::itemCatalogue();
    const idscan::Catalogue conditions = idscan::conditionCatalogue();
    const fs::path root(idscan::sourceDir());
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<std::string> out;
    for (const fs::path& path : files) {
        const std::string rel = fs::relative(path, root).generic_string();
        if (rel == "src/data/ItemIds.h" || rel == "src/data/ConditionIds.h") continue;
        for (std::string& f : findings(rel, idscan::readFile(path.string()), items, conditions)) out.push_back(f);
    }
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Two small headers in the form of the real ones, so that the scan's cases stay put whatever the
// catalogue holds.
idscan::Catalogue fixtureItems() {
    return idscan::catalogue("struct ItemIds {\n"
                             "    // The day town.\n"
                             "    static constexpr ItemManager::ItemType NIPPER = 1082;\n"
                             "    static constexpr ItemManager::ItemType RING = 1102;\n"
                             "    static constexpr ItemManager::ItemType EVENING_PHONE_BOX_KEY = 1141;\n"
                             "    static constexpr ItemManager::ItemType COUNTER_FLOWER = 1201;\n"
                             "    struct Range {\n"
                             "        static constexpr ItemManager::ItemType LAST_BONUS = 1299;\n"
                             "    };\n"
                             "    // Old names.\n"
                             "    static constexpr ItemManager::ItemType PHONE_BOX_KEY = EVENING_PHONE_BOX_KEY;\n"
                             "};\n");
}

idscan::Catalogue fixtureConditions() {
    return idscan::catalogue("struct ConditionIds {\n"
                             "    static constexpr ProgressManager::ConditionType DAY_BUS_LEFT = 2115;\n"
                             "};\n");
}

TEST(IdNamesScan, ReadsAHeadersIdsRangesAndOldNames) {
    const idscan::Catalogue items = fixtureItems();
    ASSERT_EQ(items.ids.size(), 4u);
    EXPECT_EQ(items.ids[0].name, "NIPPER");
    EXPECT_EQ(items.ids[0].value, 1082);
    EXPECT_EQ(items.byValue(1201)->name, "COUNTER_FLOWER");
    EXPECT_EQ(items.byValue(1299), nullptr) << "a range bound is no id";
    ASSERT_EQ(items.range.size(), 1u);
    EXPECT_EQ(items.range[0].name, "LAST_BONUS");
    EXPECT_EQ(items.oldNames.at("PHONE_BOX_KEY"), "EVENING_PHONE_BOX_KEY");
}

// The scan on a file that holds every form it must find and every look-alike it must leave.
TEST(IdNamesScan, FindsNumericIdsAndSecondNamesAndNothingElse) {
    static_assert(ItemIds::NIPPER == 1082);
    const std::string text = "struct Fence16 {\n"
                             "    static constexpr int CUTTER = 1082;\n"                 // 2: a class's own id
                             "    static constexpr int RING = ItemIds::RING; const int K = ItemIds::PHONE_BOX_KEY;\n"
                             "    // 1082 in a comment, \"2115\" in a string: words\n"
                             "    float x = 1100.0f, y = -1020.0f; int z = 0x1082;\n"    // 5: no ids
                             "    void f() { isComplete(2115) && isGot(ItemIds::RING); }\n"  // 6
                             "    int w = 2560, v = 2000, u = 1000, t = 2300;\n"       // 7: outside the ids
                             "    const char* s = \"a\\\"1082\"; char c = '1';\n"      // 8: escaped quote
                             "    int pair[2] = {1201,1299};\n"                         // 9: two in a row
                             "    /* 1082\n       2115 */ int q = 1200;\n"               // 11: bound, no name
                             "};\n";
    const std::vector<std::string> found = findings("src/Fence16.h", text, fixtureItems(), fixtureConditions());
    const std::vector<std::string> expected = {
        "src/Fence16.h:2: item 1082: use ItemIds::NIPPER",
        "src/Fence16.h:6: condition 2115: use ConditionIds::DAY_BUS_LEFT",
        "src/Fence16.h:9: item 1201: use ItemIds::COUNTER_FLOWER",
        "src/Fence16.h:9: item 1299: no id of ItemIds.h: name it there (a range bound in its Range)",
        "src/Fence16.h:11: item 1200: no id of ItemIds.h: name it there (a range bound in its Range)",
        "src/Fence16.h:3: RING is a second name of ItemIds::RING: use ItemIds::RING",
        "src/Fence16.h:3: K is a second name of ItemIds::PHONE_BOX_KEY: use ItemIds::EVENING_PHONE_BOX_KEY",
    };
    EXPECT_EQ(joined(found), joined(expected));
}

TEST(IdNamesScan, LeavesTheNumbersThatAreNoIds) {
    const idscan::Catalogue items = fixtureItems();
    const idscan::Catalogue conditions = fixtureConditions();
    // Sizes in bytes: no id is multiplied.
    EXPECT_TRUE(findings("src/a.h", "size_t limit = 4 * 1024 * 1024, b = 1024 *2, c = 3*1024;", items, conditions)
                    .empty());
    // The one number of the list, in its file and on its line.
    const std::string tag = "static constexpr int CLOSING_TAG = 2242;";
    EXPECT_TRUE(findings("src/chapters/evening_beach/BeachEvening_29_33.h", tag, items, conditions).empty());
    EXPECT_EQ(findings("src/chapters/evening_beach/Other.h", tag, items, conditions).size(), 1u);
    EXPECT_EQ(findings("src/chapters/evening_beach/BeachEvening_29_33.h", "isComplete(2242);", items, conditions).size(),
              1u);
    // A sum or a difference can hold an id.
    EXPECT_EQ(findings("src/a.h", "int d = 1082 + 1, e = n - 2115;", items, conditions).size(), 2u);
}

// A numeric id or a second name written anywhere in src/ fails here, with the name to use.
TEST(IdNames, NoSourceFileHoldsANumericIdOrASecondName) {
    const std::vector<std::string> found = sourceFindings();
    EXPECT_TRUE(found.empty()) << found.size() << " ids to take from ItemIds.h and ConditionIds.h:\n" << joined(found);
}

TEST(IdNames, ItemIdsKeepsNoOldNames) {
    const idscan::Catalogue items = idscan::itemCatalogue();
    for (const auto& [old, name] : items.oldNames)
        ADD_FAILURE() << "ItemIds::" << old << " is still there: use ItemIds::" << name;
}

}  // namespace
