#pragma once
// A play-through's milestones as the host prints them (each `state` block), and the shipped hint
// rows they are checked against: at each milestone the hint the game would give is a row none of
// whose conditions holds, and the row's step is done at a later milestone.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace playwalk {

inline std::string readFile(const std::string& path) {
    std::ifstream file(path);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

inline std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

// "1001 1004-1006" as the host's state prints id runs; "none" is empty.
inline std::set<int> idRuns(const std::string& text) {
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

// The script's `state` blocks, without the one the host prints when the script ends.
inline std::vector<Milestone> milestones(const std::string& output) {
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

// The shipped hint rows in table order, the order the game offers them in (the bonus stage's
// ids do not rise with it), each with its item and condition entries (hint-given entries left
// out), and found by id.
class Rows {
public:
    using Row = std::pair<int, std::vector<HintCondition>>;
    void add(int id, std::vector<HintCondition> row) {
        index[id] = order.size();
        order.emplace_back(id, std::move(row));
    }
    std::vector<Row>::const_iterator begin() const { return order.begin(); }
    std::vector<Row>::const_iterator end() const { return order.end(); }
    // Null when the table has no such row.
    const std::vector<HintCondition>* find(int id) const {
        const auto at = index.find(id);
        return at == index.end() ? nullptr : &order[at->second].second;
    }
    const std::vector<HintCondition>& at(int id) const { return order.at(index.at(id)).second; }
    // The row's place in the table; past the end when it has none.
    size_t position(int id) const {
        const auto at = index.find(id);
        return at == index.end() ? order.size() : at->second;
    }

private:
    std::vector<Row> order;
    std::map<int, size_t> index;
};

inline Rows hintRows() {
    Rows rows;
    for (const std::string& line : split(readFile(std::string(TARNWICK_SOURCE_DIR) + "/res/CsvData/Hint_English.csv"), '\n')) {
        const std::vector<std::string> cells = split(line, ',');
        if (cells.size() < 4 || cells[0] == "id") continue;
        const std::vector<std::string> ids = split(cells[2], '|');
        const std::vector<std::string> keys = split(cells[3], '|');
        std::vector<HintCondition> row;
        for (size_t i = 0; i < ids.size() && i < keys.size(); ++i) {
            const int id = std::stoi(ids[i]);
            if (id < 3000) row.push_back({id, keys[i]});
        }
        rows.add(std::stoi(cells[0]), std::move(row));
    }
    return rows;
}

// The chapters' ends that story hints carry so that they pass once the chapter is left: the
// tutorial's door (2001), the night town's signature (the inked quill, 1032, used) and the hotel
// at night's drawer clock (2084).
inline bool isChapterEnd(const HintCondition& c) {
    return (c.id == 2001 && c.key == "isComplate") || (c.id == 1032 && c.key == "isUse") ||
           (c.id == 2084 && c.key == "isComplate");
}

// The step a row stands for: its conditions other than the chapter's end, or that end when it is
// the step itself (the signature, the drawer clock).
inline std::set<HintCondition> stepOf(const std::vector<HintCondition>& row) {
    std::set<HintCondition> step;
    for (const HintCondition& c : row)
        if (!isChapterEnd(c)) step.insert(c);
    if (step.empty()) step.insert(row.begin(), row.end());
    return step;
}

// The kept state NAME (scripts/play/state/NAME/) copied into `folder`, as `play.sh --state` does.
inline void copyKeptState(const std::string& name, const std::string& folder) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(std::string(TARNWICK_SOURCE_DIR) + "/scripts/play/state/" + name))
        fs::copy_file(entry.path(), fs::path(folder) / entry.path().filename(), fs::copy_options::overwrite_existing);
}

// The data lines of a table file, in order.
inline std::vector<std::string> tableRows(const std::string& path) {
    std::vector<std::string> rows = split(readFile(path), '\n');
    rows.erase(std::remove(rows.begin(), rows.end(), std::string()), rows.end());
    return rows;
}

// A hint table's rows without their text (another column set rewrites the texts independently).
inline std::vector<std::string> hintRowsWithoutText(const std::string& path) {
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

// The tables a run left in `folder` are the kept state NAME: the same files, the same rows (the
// hint texts aside) and the same key-value store but for the keys `left` (the music volume by
// default: the fixture turns music off).
inline void expectKeptState(const std::string& folder, const std::string& name,
                            const std::set<std::string>& left = {"bgm"}) {
    namespace fs = std::filesystem;
    SCOPED_TRACE("the kept state " + name);
    const fs::path kept = fs::path(TARNWICK_SOURCE_DIR) / "scripts/play/state" / name;
    std::set<std::string> keptFiles;
    for (const auto& entry : fs::directory_iterator(kept)) keptFiles.insert(entry.path().filename().string());
    EXPECT_EQ(keptFiles, (std::set<std::string>{"Condition.csv", "DangoPuzzle.csv", "Hint_English.csv", "Hint_Japanese.csv",
                                                "Item.csv", "UserDefault.json"}));
    for (const char* table : {"Condition.csv", "Item.csv", "DangoPuzzle.csv"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(tableRows(folder + "/" + table), tableRows((kept / table).string()));
    }
    for (const char* table : {"Hint_English.csv", "Hint_Japanese.csv"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(hintRowsWithoutText(folder + "/" + table), hintRowsWithoutText((kept / table).string()));
    }
    nlohmann::json made = nlohmann::json::parse(readFile(folder + "/UserDefault.json"));
    nlohmann::json keptStore = nlohmann::json::parse(readFile((kept / "UserDefault.json").string()));
    for (const std::string& key : left) {
        made.erase(key);
        keptStore.erase(key);
    }
    EXPECT_EQ(made, keptStore);
}

// The locks of res/Content.json that the script opens, each preceded by a look at its clue: the
// lock opened by "expect top <Lock>" (or the line `opens` gives for it), its clue looked at by
// "expect visible GameScene/layer/<File>/<node>" (or with the place `places` gives for the file
// instead of "GameScene/layer/<File>/"), so that the script's own `expect` checks that the clue
// was on screen then. The locks the script opens.
inline std::set<std::string> expectCluesBeforeLocks(const std::string& script,
                                                    const std::map<std::string, std::string>& opens = {},
                                                    const std::map<std::string, std::string>& places = {}) {
    const nlohmann::json content =
        nlohmann::json::parse(readFile(std::string(TARNWICK_SOURCE_DIR) + "/res/Content.json"));
    std::set<std::string> seen;
    for (const auto& lock : content.at("locks")) {
        const std::string name = lock.at("class").get<std::string>();
        const auto open = opens.find(name);
        const size_t opened = script.find(open != opens.end() ? open->second : "expect top " + name + "\n");
        if (opened == std::string::npos) continue;
        seen.insert(name);
        std::string file = lock.at("clue").at("file").get<std::string>();
        file = file.substr(0, file.rfind('.'));
        const auto place = places.find(file);
        const std::string look = "expect visible " + (place != places.end() ? place->second : "GameScene/layer/" + file + "/") +
                                 lock.at("clue").at("node").get<std::string>() + "\n";
        const size_t clue = script.find(look);
        EXPECT_NE(clue, std::string::npos) << name << ": " << look;
        EXPECT_LT(clue, opened) << name << ": its clue only after the lock";
    }
    return seen;
}

// The milestone (counted from 1) at or after walk[from] at which the row's step is done; 0 when
// the walk never does it.
inline size_t doneAt(const std::vector<Milestone>& walk, const std::vector<HintCondition>& row, size_t from) {
    for (size_t n = from; n < walk.size(); ++n)
        for (const HintCondition& c : stepOf(row))
            if (c.holds(walk[n])) return n + 1;
    return 0;
}

// The step the script does next at the milestone: the first of the rows first..last (those in
// `skip` left out) whose step is not done there; 0 when every one is done.
inline int nextStep(const Rows& rows, const Milestone& m, int first, int last, const std::set<int>& skip = {}) {
    for (const auto& [id, row] : rows) {
        if (id < first || id > last || skip.count(id)) continue;
        bool done = false;
        for (const HintCondition& c : stepOf(row)) done = done || c.holds(m);
        if (!done) return id;
    }
    return 0;
}

// Every row first..last (those in `skip` left out) is a step of the walk, done in row order.
inline void expectStepsInRowOrder(const std::vector<Milestone>& walk, const Rows& rows, int first, int last,
                                  const std::set<int>& skip = {}) {
    size_t lastDone = 0;
    for (const auto& [id, row] : rows) {
        if (id < first || id > last || skip.count(id)) continue;
        SCOPED_TRACE("hint " + std::to_string(id));
        const size_t done = doneAt(walk, row, 0);
        EXPECT_NE(done, 0u) << "the row's step is never done in the script";
        EXPECT_GE(done, lastDone) << "its step is done before the step of an earlier row";
        lastDone = std::max(lastDone, done);
    }
}

// The row of the hint offered at milestone n (from 0): a shipped row none of whose entries holds
// there; null, with a failure, when no hint is offered or its row is missing.
inline const std::vector<HintCondition>* offeredRow(const std::vector<Milestone>& walk, size_t n,
                                                    const Rows& rows) {
    const Milestone& m = walk[n];
    EXPECT_NE(m.hint, 0) << "no hint offered";
    const std::vector<HintCondition>* row = rows.find(m.hint);
    EXPECT_TRUE(row) << "no such hint row";
    if (m.hint == 0 || !row) return nullptr;
    for (const HintCondition& c : *row) EXPECT_FALSE(c.holds(m)) << c.name() << " holds: the row is passed";
    return row;
}

// The hint of milestone n is the row of the step the script does next (or the substitute that
// `substituteFor` names for that row), and that step is done at a later milestone; the record
// tells by which.
inline void expectNextStep(const std::vector<Milestone>& walk, size_t n, const Rows& rows, int first, int last,
                           std::ostream& record, const std::set<int>& skip = {},
                           const std::map<int, int>& substituteFor = {}) {
    const Milestone& m = walk[n];
    EXPECT_GE(m.hint, first);
    EXPECT_LE(m.hint, last) << "a hint of the chapter";
    const int next = nextStep(rows, m, first, last, skip);
    EXPECT_NE(next, 0) << "every step of the chapter done before its end";
    if (next == 0) return;
    const auto swapped = substituteFor.find(next);
    if (swapped != substituteFor.end() && m.hint == swapped->second) {
        record << " (for " << next << ")";
    } else {
        EXPECT_EQ(m.hint, next) << "the hint is not the step the script does next";
    }
    const size_t done = doneAt(walk, rows.at(next), n + 1);
    EXPECT_NE(done, 0u) << "the next step is never done in the script";
    record << ", its step done by milestone " << done << "\n";
}

// A chapter's hint walk over its rows first..last, the chapter left at the milestones where
// `left` holds: every row is a step of the script, done in row order; at each milestone the hint
// offered rises and is the step the script does next (or the stand-in `substituteFor` names for
// that row, given while the waiter stands elsewhere), and once the chapter is left the next
// chapter's first row `nextFirst` (`next` names that chapter), or no hint when `nextFirst` is 0
// (the end of the story). The walk, one line a milestone.
inline std::string expectChapterWalk(const std::vector<Milestone>& walk, int first, int last,
                                     const std::function<bool(const Milestone&)>& left, int nextFirst,
                                     const std::string& next, const std::map<int, int>& substituteFor = {}) {
    const Rows rows = hintRows();
    std::set<int> standIns;
    for (const auto& [row, standIn] : substituteFor) standIns.insert(standIn);
    expectStepsInRowOrder(walk, rows, first, last);
    std::ostringstream record;
    int previous = 0;
    for (size_t n = 0; n < walk.size(); ++n) {
        const Milestone& m = walk[n];
        SCOPED_TRACE("milestone " + std::to_string(n + 1) + " on " + m.top + ", hint " + std::to_string(m.hint));
        record << n + 1 << " " << m.top << ": hint " << m.hint;
        if (standIns.count(m.hint)) {
            // A stand-in's own entries belong to an earlier chapter: it must stand for the step
            // the script does next, and that step is done later.
            const int next = nextStep(rows, m, first, last);
            const auto swapped = substituteFor.find(next);
            EXPECT_TRUE(swapped != substituteFor.end() && swapped->second == m.hint)
                << "a stand-in given for " << next << ", which has none";
            const size_t done = next ? doneAt(walk, rows.at(next), n + 1) : 0;
            EXPECT_NE(done, 0u) << "the next step is never done in the script";
            record << " (for " << next << "), its step done by milestone " << done << "\n";
            continue;
        }
        if (nextFirst == 0 && left(m)) {
            EXPECT_EQ(m.hint, 0) << "past the end of " << next << " no hint is given";
            record << " (" << next << ")\n";
            continue;
        }
        if (!offeredRow(walk, n, rows)) continue;
        EXPECT_GE(m.hint, previous) << "the hints follow the chapter's steps in order";
        previous = m.hint;
        if (left(m)) {
            EXPECT_EQ(m.hint, nextFirst) << "past the chapter's end: the first hint of " << next;
            record << " (" << next << ")\n";
            continue;
        }
        expectNextStep(walk, n, rows, first, last, record);
    }
    return record.str();
}

}  // namespace playwalk
