// The whole night town from the shipped script scripts/play/night_town.txt: it plays from a new
// game to the hotel at night with a clean log, leaves the tables kept as the next chapter's start
// state (which then opens the hotel at night), shows each lock's clue before the lock, and at
// every milestone (each `state` line) the hint the game would give is the row of the step the
// script does next: the rows' steps are done in the order of the rows.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../PlayScriptRun.h"
#include "app/shell/ShellFixture.h"

namespace nighttown {
namespace {

namespace fs = std::filesystem;

using NightTownWalkTest = shelltest::ShellTest;

const char* const SCRIPT = "night_town.txt";
const char* const END_STATE = "/scripts/play/state/night_town_end";

std::string readFile(const std::string& path) {
    std::ifstream file(path);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

// "1001 1004-1006" as the host's state prints id runs; "none" is empty.
std::set<int> idRuns(const std::string& text) {
    std::set<int> ids;
    if (text == "none") return ids;
    for (const std::string& run : split(text, ' ')) {
        if (run.empty()) continue;
        const size_t dash = run.find('-');
        const int first = std::stoi(run.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(run.substr(dash + 1));
        for (int id = first; id <= last; ++id) ids.insert(id);
    }
    return ids;
}

// One `state` block of the run.
struct Milestone {
    std::string top;
    std::set<int> got;
    std::set<int> used;
    std::set<int> conditions;
    int hint = 0;
};

std::vector<Milestone> milestones(const std::string& output) {
    std::vector<Milestone> walk;
    std::istringstream in(output);
    std::string line;
    Milestone* current = nullptr;
    auto value = [&line](const char* key) -> const char* {
        const std::string prefix = std::string(key) + ": ";
        return line.rfind(prefix, 0) == 0 ? line.c_str() + prefix.size() : nullptr;
    };
    while (std::getline(in, line)) {
        if (line == "--- state") {
            walk.emplace_back();
            current = &walk.back();
        } else if (!current) {
            continue;
        } else if (const char* v = value("top layer")) {
            current->top = v;
        } else if (const char* held = value("items held")) {
            for (int id : idRuns(held)) current->got.insert(id);
        } else if (const char* used = value("items used")) {
            current->used = idRuns(used);
            current->got.insert(current->used.begin(), current->used.end());
        } else if (const char* done = value("conditions done")) {
            current->conditions = idRuns(done);
        } else if (const char* hint = value("hint")) {
            current->hint = std::string(hint) == "none" ? 0 : std::stoi(hint);
            current = nullptr;
        }
    }
    // The host prints the state once more when the script ends.
    if (!walk.empty()) walk.pop_back();
    return walk;
}

// A condition of a hint row: below 2000 an item (got or used), 2000 to 2999 a condition.
struct HintCondition {
    int id;
    std::string key;
    bool operator<(const HintCondition& other) const { return std::tie(id, key) < std::tie(other.id, other.key); }
    bool holds(const Milestone& m) const {
        if (id < 2000) return key == "isUse" ? m.used.count(id) > 0 : m.got.count(id) > 0;
        return m.conditions.count(id) > 0;
    }
    std::string name() const { return (id >= 2000 ? "c" : key == "isUse" ? "u" : "g") + std::to_string(id); }
};

// The shipped hint rows: id to its item and condition entries (hint-given entries left out).
std::map<int, std::vector<HintCondition>> hintRows() {
    std::map<int, std::vector<HintCondition>> rows;
    for (const std::string& line : split(readFile(std::string(TARNWICK_SOURCE_DIR) + "/res/CsvData/Hint_English.csv"), '\n')) {
        const std::vector<std::string> cells = split(line, ',');
        if (cells.size() < 4 || cells[0] == "id") continue;
        const std::vector<std::string> ids = split(cells[2], '|');
        const std::vector<std::string> keys = split(cells[3], '|');
        std::vector<HintCondition>& row = rows[std::stoi(cells[0])];
        for (size_t i = 0; i < ids.size() && i < keys.size(); ++i) {
            const int id = std::stoi(ids[i]);
            if (id < 3000) row.push_back({id, keys[i]});
        }
    }
    return rows;
}

// The chapters' ends that story hints carry so that they pass once the chapter is left: the
// tutorial's door (2001) and the night town's signature (the inked quill, 1032, used).
bool isChapterEnd(const HintCondition& c) {
    return (c.id == 2001 && c.key == "isComplate") || (c.id == 1032 && c.key == "isUse");
}

// The step a row stands for: its conditions other than the chapter's end, or that end when it is
// the step itself (the signature).
std::set<HintCondition> stepOf(const std::vector<HintCondition>& row) {
    std::set<HintCondition> step;
    for (const HintCondition& c : row)
        if (!isChapterEnd(c)) step.insert(c);
    if (step.empty()) step.insert(row.begin(), row.end());
    return step;
}

// The data lines of a table file, in order.
std::vector<std::string> tableRows(const std::string& path) {
    std::vector<std::string> rows = split(readFile(path), '\n');
    rows.erase(std::remove(rows.begin(), rows.end(), std::string()), rows.end());
    return rows;
}

// A hint table's rows without their text (another column set rewrites the texts independently).
std::vector<std::string> hintRowsWithoutText(const std::string& path) {
    std::vector<std::string> rows;
    for (const std::string& line : tableRows(path)) {
        std::vector<std::string> cells = split(line, ',');
        if (cells.size() > 1) cells[1].clear();
        std::string joined;
        for (const std::string& cell : cells) joined += cell + ",";
        rows.push_back(joined);
    }
    return rows;
}

TEST_F(NightTownWalkTest, TheWholeChapterPlaysToTheHotelAtNightAndLeavesTheKeptState) {
    const std::string output = runFile(shipped(SCRIPT), writable.path());
    const std::vector<Milestone> walk = milestones(output);
    ASSERT_GE(walk.size(), 30u) << output;
    const Milestone& end = walk.back();
    EXPECT_EQ(end.top, "Opening2") << "the hotel at night opens the next chapter";
    EXPECT_TRUE(end.used.count(1032)) << "the register signed with the inked quill";

    // The tables of the writable folder are the kept start state of the next chapter.
    const fs::path kept = std::string(TARNWICK_SOURCE_DIR) + END_STATE;
    std::set<std::string> keptFiles;
    for (const auto& entry : fs::directory_iterator(kept)) keptFiles.insert(entry.path().filename().string());
    EXPECT_EQ(keptFiles, (std::set<std::string>{"Condition.csv", "DangoPuzzle.csv", "Hint_English.csv", "Hint_Japanese.csv",
                                                "Item.csv", "UserDefault.json"}));
    for (const char* table : {"Condition.csv", "Item.csv", "DangoPuzzle.csv"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(tableRows(writable.path() + "/" + table), tableRows((kept / table).string()));
    }
    for (const char* table : {"Hint_English.csv", "Hint_Japanese.csv"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(hintRowsWithoutText(writable.path() + "/" + table), hintRowsWithoutText((kept / table).string()));
    }
    // The key-value store; the music volume is the fixture's own (it turns music off).
    nlohmann::json made = nlohmann::json::parse(readFile(writable.path() + "/UserDefault.json"));
    nlohmann::json keptStore = nlohmann::json::parse(readFile((kept / "UserDefault.json").string()));
    made.erase("bgm");
    keptStore.erase("bgm");
    EXPECT_EQ(made, keptStore);

    // The hint walk.
    const auto rows = hintRows();
    // The waiter's substitutes: given in place of a row while he stands elsewhere.
    const std::map<int, int> substituteFor = {{3029, 3036}, {3038, 3036}, {3040, 3039}, {3049, 3037}};
    const std::set<int> substitutes = {3036, 3037, 3039};
    auto doneAt = [&walk](const std::vector<HintCondition>& row, size_t from) -> size_t {
        for (size_t n = from; n < walk.size(); ++n)
            for (const HintCondition& c : stepOf(row))
                if (c.holds(walk[n])) return n + 1;
        return 0;
    };
    // Every row of the tutorial and the night town is a step of the script, done in row order.
    size_t lastDone = 0;
    for (const auto& [id, row] : rows) {
        if (id < 3000 || id > 3069 || substitutes.count(id)) continue;
        SCOPED_TRACE("hint " + std::to_string(id));
        const size_t done = doneAt(row, 0);
        EXPECT_NE(done, 0u) << "the row's step is never done in the script";
        EXPECT_GE(done, lastDone) << "its step is done before the step of an earlier row";
        lastDone = std::max(lastDone, done);
    }
    std::ostringstream record;
    for (size_t n = 0; n < walk.size(); ++n) {
        const Milestone& m = walk[n];
        SCOPED_TRACE("milestone " + std::to_string(n + 1) + " on " + m.top + ", hint " + std::to_string(m.hint));
        record << n + 1 << " " << m.top << ": hint " << m.hint;
        ASSERT_NE(m.hint, 0) << "no hint offered";
        ASSERT_TRUE(rows.count(m.hint)) << "no such hint row";
        const std::vector<HintCondition>& row = rows.at(m.hint);
        for (const HintCondition& c : row) EXPECT_FALSE(c.holds(m)) << c.name() << " holds: the row is passed";
        if (end.used.count(1032) && m.used.count(1032)) {
            // Past the signature: the hotel at night's first hint.
            EXPECT_GE(m.hint, 3070);
            EXPECT_LE(m.hint, 3099);
            record << " (hotel at night)\n";
            continue;
        }
        EXPECT_GE(m.hint, 3000);
        EXPECT_LE(m.hint, 3069) << "a hint of the tutorial or the night town";
        // The step the script does next: the first row whose step is not done yet.
        int next = 0;
        for (const auto& [id, candidate] : rows) {
            if (id < 3000 || id > 3069 || substitutes.count(id)) continue;
            bool done = false;
            for (const HintCondition& c : stepOf(candidate)) done = done || c.holds(m);
            if (!done) {
                next = id;
                break;
            }
        }
        ASSERT_NE(next, 0) << "every step done before the signature";
        const auto swapped = substituteFor.find(next);
        if (swapped != substituteFor.end() && m.hint == swapped->second) {
            record << " (for " << next << ", the waiter elsewhere)";
        } else {
            EXPECT_EQ(m.hint, next) << "the hint is not the step the script does next";
        }
        const size_t done = doneAt(rows.at(next), n + 1);
        EXPECT_NE(done, 0u) << "the next step is never done in the script";
        record << ", its step done by milestone " << done << "\n";
    }
    RecordProperty("walk", record.str());
    std::cout << record.str();
}

// The kept state, copied into a new data folder, starts the next chapter: the tap into the play
// scene opens the hotel at night with its opening.
TEST_F(NightTownWalkTest, TheKeptStateStartsTheHotelAtNight) {
    for (const auto& entry : fs::directory_iterator(std::string(TARNWICK_SOURCE_DIR) + END_STATE))
        fs::copy_file(entry.path(), fs::path(writable.path()) / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
    const std::string script = writable.write("resume.txt", "wait 12\ntap TitleScene/fade\nwait 36\nexpect top Opening2\n"
                                                             "expect item 1032 used\nexpect condition 2084 incomplete\n");
    const std::string output = runFile(script, writable.path());
    EXPECT_NE(output.find("top layer: Opening2"), std::string::npos) << output;
}

// Each lock of the chapter opened in the script is preceded by a look at its clue node, and the
// script's own `expect visible` checks that the clue was on screen then.
TEST(NightTownClueTest, TheScriptSeesEveryLocksClueBeforeOpeningIt) {
    const std::string script = readFile(shipped(SCRIPT));
    const nlohmann::json content = nlohmann::json::parse(readFile(std::string(TARNWICK_SOURCE_DIR) + "/res/Content.json"));
    std::set<std::string> seen;
    for (const auto& lock : content.at("locks")) {
        const std::string name = lock.at("class").get<std::string>();
        const size_t opened = script.find("expect top " + name + "\n");
        if (opened == std::string::npos) continue;
        seen.insert(name);
        std::string file = lock.at("clue").at("file").get<std::string>();
        file = file.substr(0, file.rfind('.'));
        const std::string look = "expect visible GameScene/layer/" + file + "/" + lock.at("clue").at("node").get<std::string>() + "\n";
        const size_t clue = script.find(look);
        EXPECT_NE(clue, std::string::npos) << name << ": " << look;
        EXPECT_LT(clue, opened) << name << ": its clue only after the lock";
    }
    EXPECT_EQ(seen, (std::set<std::string>{"TutorialInput", "TrashInput2", "GuitarCaseInput2", "WoodBagInput3",
                                           "WhiteBoxInput4", "SuitcaseYellowInput1", "TableRightInput1", "Counter1",
                                           "CounterJuiceInput", "PianoInput2", "TuktukInput1"}))
        << "every lock of the chapter is played";
}

}  // namespace
}  // namespace nighttown
