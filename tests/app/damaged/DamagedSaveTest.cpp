// A start from a kept state whose saved table or store was damaged on disk, the app started
// through the host on that folder and played on as a player does: nothing the damage lost reads
// as done, the rest of the progress holds, the damaged file is kept aside under a number, the log
// says so in one line, and no file crashes a start. Every table the game saves meets each damage:
// a cut in a row, garbage bytes, a header short of a column, cells that are no flags, a huge file,
// an empty one and a missing one.

#include <algorithm>
#include <filesystem>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "chapters/KeptStateFixture.h"
#include "data/Constants.h"
#include "data/CsvData.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/io/UserDefault.h"

namespace damagedsave {
namespace {

namespace fs = std::filesystem;
using nighttown::runFile;
using nighttown::shipped;

enum class Damage { CUT, GARBAGE, SHORT_HEADER, NOT_FLAGS, HUGE, EMPTY, MISSING };

const char* nameOf(Damage damage) {
    switch (damage) {
        case Damage::CUT: return "Cut";
        case Damage::GARBAGE: return "Garbage";
        case Damage::SHORT_HEADER: return "ShortHeader";
        case Damage::NOT_FLAGS: return "NotFlags";
        case Damage::HUGE: return "Huge";
        case Damage::EMPTY: return "Empty";
        case Damage::MISSING: return "Missing";
    }
    return "";
}

// What a case plays: its own first lines, then a shipped script from the line that holds `from`
// (its start when empty) to the end of the line that holds `upTo`.
struct Play {
    const char* head;
    const char* script;
    const char* from;
    const char* upTo;
};

// One saved file and how a start from a damaged copy of it plays on.
struct SavedFile {
    const char* file;
    // The kept state the folder holds ("": a new game).
    const char* state;
    // Where a cut falls (in the id of this row) and where cells stop being flags (from this row on).
    const char* row;
    // Where garbage overwrites the file, away from the rows the play needs.
    size_t garbageAt;
    // What plays while the rest of the file holds, and what plays when the whole file is lost.
    Play kept;
    Play lost;
};

// The hotel by day from the hotel at night's end: its opening (2126) and the first shard.
const Play HOTEL_DAY_OPENING = {"", "hotel_day.txt", "", "# The second shard"};

// The store is JSON: its damage is a cut, garbage, an empty, huge or missing file.
const SavedFile STORE = {engine::UserDefault::FILE_NAME, "hotel_night_end", "", 100, HOTEL_DAY_OPENING,
                         HOTEL_DAY_OPENING};

const SavedFile TABLES[] = {
    // The hotel by day's opening plays once its row is lost (2126 and on). With every condition
    // lost, the tutorial is offered again and, declined, the first opening plays and the items
    // lead to the hotel at night.
    {"Condition.csv", "hotel_night_end", "2126", 900, HOTEL_DAY_OPENING,
     {"wait 12\ntap TitleScene/fade\nwait 36\ntap GameScene/FrameLayer/frame/No\nwait 3\nexpect top Opening1\n"
      "wait 30\nexpect top HotelNight5_8\nexpect item 1032 used\n",
      "", "", ""}},
    // Santa's bag gives 1107 on the beach. With every item lost, the conditions lead back to the
    // hotel by day, whose first shard is there to take again.
    {"Item.csv", "day_town_end", "1105", 1000, {"", "beach.txt", "", "expect item 1107 held"},
     {"wait 12\ntap TitleScene/fade\nwait 10\nexpect top HotelDaytime9_12\n", "hotel_day.txt",
      "# The first shard", "# The second shard"}},
    // The hints the hotel by day gives, the same as from the undamaged table.
    {"Hint_English.csv", "hotel_night_end", "3150", 20000, HOTEL_DAY_OPENING, HOTEL_DAY_OPENING},
    // The dango levels, read and reset by a new game's tutorial.
    {"DangoPuzzle.csv", "", "150", 1000, {"", "night_town.txt", "", "expect top TutorialRoom"},
     {"", "night_town.txt", "", "expect top TutorialRoom"}},
};

struct Case {
    const SavedFile* saved;
    Damage damage;
};

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const SavedFile& table : TABLES)
        for (Damage damage : {Damage::CUT, Damage::GARBAGE, Damage::SHORT_HEADER, Damage::NOT_FLAGS, Damage::HUGE,
                              Damage::EMPTY, Damage::MISSING})
            cases.push_back({&table, damage});
    for (Damage damage : {Damage::CUT, Damage::GARBAGE, Damage::HUGE, Damage::EMPTY, Damage::MISSING})
        cases.push_back({&STORE, damage});
    return cases;
}

bool isTable(const SavedFile& saved) { return saved.file != STORE.file; }

bool losesTheFile(Damage damage) {
    return damage == Damage::HUGE || damage == Damage::EMPTY || damage == Damage::MISSING;
}

// The bytes a damage leaves of a table's or the store's bytes.
std::string damaged(const SavedFile& saved, Damage damage, const std::string& bytes) {
    switch (damage) {
        case Damage::CUT: {
            // In the middle of the row's id ("2122" leaves "212"); the store half way.
            if (!isTable(saved)) return bytes.substr(0, bytes.size() / 2);
            const size_t row = bytes.find("\n" + std::string(saved.row) + ",");
            return bytes.substr(0, row + std::string(saved.row).size());
        }
        case Damage::GARBAGE: {
            std::string text = bytes;
            std::mt19937 random(20261226);
            for (size_t i = saved.garbageAt; i < saved.garbageAt + 48 && i < text.size(); ++i)
                text[i] = static_cast<char>(random() & 0xff);
            return text;
        }
        case Damage::SHORT_HEADER: {
            const size_t lineEnd = bytes.find('\n');
            const size_t lastKey = bytes.rfind(',', lineEnd);
            return bytes.substr(0, lastKey) + bytes.substr(lineEnd);
        }
        case Damage::NOT_FLAGS: {
            // From the row on, every flag cell reads "x".
            const size_t from = bytes.find("\n" + std::string(saved.row) + ",");
            std::string text = bytes.substr(0, from);
            for (const std::string& line : playwalk::split(bytes.substr(from + 1), '\n')) {
                std::vector<std::string> cells = playwalk::split(line + ",", ',');
                std::string out = cells.front();
                for (size_t c = 1; c < cells.size(); ++c) out += "," + (cells[c] == "0" || cells[c] == "1" ? "x" : cells[c]);
                text += "\n" + out;
            }
            return text;
        }
        case Damage::HUGE: {
            // Short rows, each a row of the table many times over.
            const size_t limit = isTable(saved) ? CsvData::SAVED_COPY_LIMIT : engine::UserDefault::FILE_LIMIT;
            std::string text = bytes.substr(0, bytes.find('\n'));
            while (text.size() <= limit) text += "\n1,1";
            return text;
        }
        case Damage::EMPTY:
        case Damage::MISSING: return "";
    }
    return bytes;
}

// What the saved tables have done, as the host's milestones name it: the conditions complete, the
// items got (held or used) and the items used.
struct Done {
    std::set<int> conditions;
    std::set<int> got;
    std::set<int> used;
};

// The rows of a table in the folder after its header, as cells.
std::vector<std::vector<std::string>> rowsOf(const std::string& file) {
    std::vector<std::vector<std::string>> rows;
    const std::vector<std::string> lines = playwalk::split(playwalk::readFile(file), '\n');
    for (size_t i = 1; i < lines.size(); ++i) rows.push_back(playwalk::split(lines[i], ','));
    return rows;
}

// Of the condition and item tables in the folder.
Done doneIn(const std::string& folder) {
    Done done;
    for (const auto& row : rowsOf(folder + "Condition.csv"))
        if (row.size() == 2 && row[1] == "1") done.conditions.insert(std::stoi(row[0]));
    for (const auto& row : rowsOf(folder + "Item.csv")) {
        if (row.size() != 3) continue;
        if (row[2] == "1") done.used.insert(std::stoi(row[0]));
        if (row[1] == "1") done.got.insert(std::stoi(row[0]));
    }
    return done;
}

bool within(const std::set<int>& part, const std::set<int>& whole) {
    return std::includes(whole.begin(), whole.end(), part.begin(), part.end());
}

std::set<int> below(const std::set<int>& ids, int limit) {
    std::set<int> kept;
    for (int id : ids)
        if (id < limit) kept.insert(id);
    return kept;
}

class DamagedStart : public chapterplay::KeptStateTest {
protected:
    // The folder the case starts from: the kept state, or a new game's.
    void prepare(const SavedFile& saved) {
        if (*saved.state) playwalk::copyKeptState(saved.state, writable.path());
    }
    // The case's lines played through the host on the folder, a `state` after them.
    std::string play(const Play& part) {
        std::string lines = part.head;
        if (*part.script) {
            const std::string text = playwalk::readFile(shipped(part.script));
            const size_t from = *part.from ? text.find(part.from) : 0;
            const size_t at = text.find(part.upTo, from);
            EXPECT_NE(from, std::string::npos) << part.from;
            EXPECT_NE(at, std::string::npos) << part.upTo;
            lines += text.substr(from, text.find('\n', at) + 1 - from);
        }
        return runFile(writable.write("part.txt", lines + "state\n"), writable.path());
    }
    static size_t linesWith(const std::string& fragment) {
        size_t count = 0;
        for (const std::string& line : engine::Log::lines())
            if (line.find(fragment) != std::string::npos) ++count;
        return count;
    }
    static bool loggedWith(const std::string& fragment) { return linesWith(fragment) > 0; }
};

class DamagedSaveTest : public DamagedStart, public ::testing::WithParamInterface<Case> {};

TEST_P(DamagedSaveTest, TheStartKeepsTheDamageAsideAndPlaysOnWithNothingMadeUp) {
    const SavedFile& saved = *GetParam().saved;
    const Damage damage = GetParam().damage;
    const std::string path = writable.path() + saved.file;

    // What the same part plays from the undamaged folder: the hints to give again.
    std::vector<playwalk::Milestone> undamaged;
    if (std::string(saved.file) == "Hint_English.csv") {
        prepare(saved);
        restartApp();
        undamaged = playwalk::milestones(play(saved.kept));
    }

    prepare(saved);
    const Done before = doneIn(writable.path());
    const std::string bytes = playwalk::readFile(fs::exists(path) ? path : std::string(TARNWICK_SOURCE_DIR) + "/res/CsvData/" +
                                                                              saved.file);
    const std::string broken = damaged(saved, damage, bytes);
    if (damage == Damage::MISSING) {
        fs::remove(path);
    } else {
        writable.write(saved.file, broken);
    }
    // The store is read as the app starts, before the host's run.
    engine::Log::clear();
    restartApp();
    const std::string output = play(losesTheFile(damage) && isTable(saved) ? saved.lost : saved.kept);
    const std::vector<playwalk::Milestone> walk = playwalk::milestones(output);
    ASSERT_FALSE(walk.empty()) << output;

    // Nothing the damage took reads as done, and what it left reads as before: at the first
    // milestone, before any step.
    const std::string table = saved.file;
    if (!losesTheFile(damage) && (table == "Condition.csv" || table == "Item.csv")) {
        const playwalk::Milestone& first = walk.front();
        EXPECT_TRUE(within(first.conditions, before.conditions)) << "no condition made up";
        EXPECT_TRUE(within(first.got, before.got)) << "no item made up";
        EXPECT_TRUE(within(first.used, before.used)) << "no use made up";
        // Garbage leaves no row to name; a cut and cells that are no flags leave the rows before
        // theirs, a short header every row, and the other table all of its rows.
        if (damage != Damage::GARBAGE) {
            const int left = damage == Damage::SHORT_HEADER ? std::numeric_limits<int>::max() : std::stoi(saved.row);
            const int conditionsLeft = table == "Condition.csv" ? left : std::numeric_limits<int>::max();
            const int itemsLeft = table == "Item.csv" ? left : std::numeric_limits<int>::max();
            EXPECT_TRUE(within(below(before.conditions, conditionsLeft), first.conditions)) << "the conditions left";
            EXPECT_TRUE(within(below(before.got, itemsLeft), first.got)) << "the items got left";
            EXPECT_TRUE(within(below(before.used, itemsLeft), first.used)) << "the items used left";
        }
    }

    // The damaged file kept aside under the first number, the log saying so once.
    const char* mark = nullptr;
    std::string said;
    if (isTable(saved)) {
        if (damage == Damage::HUGE) {
            mark = "oversized";
            said = path + ": the saved copy is larger than " + std::to_string(CsvData::SAVED_COPY_LIMIT) +
                   " bytes; kept aside unread as " + path + ".oversized-1, the default copy is used";
        } else if (damage == Damage::EMPTY) {
            said = path + ": the saved copy is empty; the default copy is used";
        } else if (damage != Damage::MISSING) {
            mark = "damaged";
            said = path + ": the saved copy is damaged (";
        }
    } else if (damage == Damage::HUGE) {
        mark = "oversized";
        said = path + " is larger than the limit; kept aside as " + path + ".oversized-1, starting empty";
    } else if (damage != Damage::MISSING) {
        mark = "corrupt";
        said = path + " does not parse; kept aside as " + path + ".corrupt-1, starting empty";
    }
    if (!said.empty()) {
        EXPECT_TRUE(loggedWith(said)) << said << "\n" << testing::PrintToString(engine::Log::lines());
        EXPECT_EQ(linesWith(path + (isTable(saved) ? ": the saved copy" : " ")), 1u);
    }
    if (mark) {
        const std::string aside = path + "." + mark + "-1";
        ASSERT_TRUE(fs::exists(aside)) << aside;
        EXPECT_EQ(fs::file_size(aside), broken.size()) << "the damaged bytes as they were";
        EXPECT_FALSE(fs::exists(path + "." + mark + "-2"));
    }
    if (mark && std::string(mark) == "damaged") {
        EXPECT_TRUE(loggedWith("kept aside as " + path + ".damaged-1, repaired from the default copy"));
    }

    // The table on the disk now reads whole: the next start finds nothing to repair.
    if (isTable(saved)) {
        restartApp();
        for (const std::string& folder : Constants::SearchPath::LIST) engine::FileUtils::getInstance().addSearchPath(folder);
        engine::Log::clear();
        engine::RefPtr<CsvData> again(CsvData::create(saved.file));
        again->releaseRef();
        EXPECT_FALSE(loggedWith("the saved copy is")) << testing::PrintToString(engine::Log::lines());
    }
    if (!undamaged.empty()) {
        ASSERT_EQ(walk.size(), undamaged.size());
        for (size_t i = 0; i < walk.size(); ++i) EXPECT_EQ(walk[i].hint, undamaged[i].hint) << "milestone " << i;
    }
}

// Condition.csv ending in the middle of the id 2122: from there every condition reads as not
// done. The openings whose rows the cut took play again, one a start, each leaving the player in
// the hotel by day: the first (2124), the hotel at night's (2125), then the hotel by day's own
// (2126) and its first shard.
TEST_F(DamagedStart, ACutInTheConditionsPlaysTheOpeningsItTookAgain) {
    prepare(TABLES[0]);
    const std::string path = writable.path() + "Condition.csv";
    const std::string bytes = playwalk::readFile(path);
    writable.write("Condition.csv", bytes.substr(0, bytes.find("\n2122,") + 4));
    restartApp();
    play({"wait 12\ntap TitleScene/fade\nwait 10\nexpect top Opening1\nexpect condition 2126 incomplete\nwait 30\n"
          "expect condition 2124 complete\nexpect top HotelDaytime9_12\nexpect condition 2084 complete\n",
          "", "", ""});
    EXPECT_TRUE(loggedWith(path + ": the saved copy is damaged (124 rows missing, 1 row the default does not have (first at "
                                  "line 123)); kept aside as " + path + ".damaged-1"));
    restartApp();
    play({"wait 12\ntap TitleScene/fade\nwait 10\nexpect top Opening2\nwait 1\ntap GameScene/layer/Opening2/1\n"
          "wait 23\nexpect condition 2125 complete\nexpect top HotelDaytime9_12\n",
          "", "", ""});
    restartApp();
    const std::vector<playwalk::Milestone> walk = playwalk::milestones(play(HOTEL_DAY_OPENING));
    ASSERT_FALSE(walk.empty());
    EXPECT_EQ(walk.back().top, "HotelDaytime9_12");
    EXPECT_TRUE(walk.back().got.contains(1055)) << "the first shard taken";
    EXPECT_FALSE(fs::exists(path + ".damaged-2")) << "the repair reached the disk at the first start";
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSaveTest, ::testing::ValuesIn(allCases()), [](const auto& info) {
    std::string file = info.param.saved->file;
    file = file.substr(0, file.find('.'));
    file.erase(std::remove(file.begin(), file.end(), '_'), file.end());
    return file + nameOf(info.param.damage);
});

}  // namespace
}  // namespace damagedsave
