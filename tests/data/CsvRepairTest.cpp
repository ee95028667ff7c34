// A saved copy checked against its default copy: what a damaged one reads as after the repair,
// table by table, and that an intact one is read and saved as it was.

#include "data/CsvRepair.h"

#include <filesystem>
#include <string>

#include "DataFixture.h"
#include "data/CsvData.h"
#include "engine/base/RefPtr.h"

using datatest::DataTest;

namespace {

// The check and any repair are done by the time this returns, so a test can look at the files and
// the log straight after it, even if it drops the table.
engine::RefPtr<CsvData> load(const std::string& name) {
    engine::RefPtr<CsvData> table(CsvData::create(name));
    table->releaseRef();
    return table;
}

// The repair works by cell where it can and by row where it must. In "1002,1," the row has its
// three cells, so only the empty isUse takes the default's 0 and isGet stays 1. In "1003,1" a cell
// is gone, so the whole row goes back to "1003,0,0" and its 1 is lost.
const std::string ITEMS = "id,isGet,isUse\n1001,0,0\n1002,0,0\n1003,0,0\n1004,0,0";
// The ids share their first digits, so a cut can leave something that looks like an id: "212"
// matches no default row and is dropped, while 2122 and 2123 count as missing and read as not
// done.
const std::string CONDITIONS = "id,isComplate\n2121,0\n2122,0\n2123,0";
// The first row has two condition ids and two keys, the second one of each, because the two lists
// must be equally long. A saved "2002|2003" beside the single key isComplate is therefore not
// valid and gives way to the default's "2002". Texts may differ from the default as long as they
// are well formed; bytes that are not valid UTF-8 are not.
const std::string HINTS =
    "id,text,conditionId,conditionKey,isOpen,fileName\n"
    "3001,Open the box.,2001|1002,isComplate|isGet,0,\n"
    "3002,Look at the clock.,2002,isComplate,0,";
// Ends at 300, so 301 and up are rows that play has added. They have no default cells to fall back
// on: "302,1,x" is dropped whole, where a bad flag in row 300 would only be reset.
const std::string DANGO = "id,clear,hint\n1,0,0\n2,0,0\n300,0,0";

struct DamageCase {
    const char* what;
    // The name selects the rules for the check, so it is part of the case: "x" is damage in a flag
    // column and plain text in Sentence.csv.
    const char* file;
    std::string defaults;
    // Held as strings and not as literals, since some cases contain a NUL byte that would cut the
    // text short.
    std::string saved;
    // The table as read (and as written back at once when repaired).
    std::string reads;
    // In the repair's log line; empty for an intact copy, which is used as it is.
    std::string findings;
};

class SavedCopyCheck : public DataTest, public ::testing::WithParamInterface<DamageCase> {};

}  // namespace

// Whether findings is empty decides which half runs. An intact copy must cause no write at all,
// not even to normalise it: the first case still has its CRLF line ends on the disk although the
// table reads with line feeds.
TEST_P(SavedCopyCheck, ADamagedCopyIsRepairedFromTheDefaultAndAnIntactOneIsUsedAsItIs) {
    const DamageCase& c = GetParam();
    writeDefault(c.file, c.defaults);
    writeSaved(c.file, c.saved);
    auto table = load(c.file);
    EXPECT_EQ(table->serialize(), c.reads) << c.what;
    const std::string aside = writable.path() + c.file + ".damaged-1";
    if (c.findings.empty()) {
        EXPECT_FALSE(std::filesystem::exists(aside)) << c.what;
        EXPECT_FALSE(engine::Log::contains("is damaged")) << c.what;
        EXPECT_EQ(saved(c.file), c.saved) << c.what << ": nothing written at the start";
        return;
    }
    // One line says what was found, where the damaged copy went and what the table now reads.
    EXPECT_EQ(engine::Log::count("the saved copy is damaged"), 1u) << c.what;
    EXPECT_TRUE(engine::Log::contains(writable.path() + c.file + ": the saved copy is damaged (" + c.findings + "); kept aside as " +
                                      aside + ", repaired from the default copy"))
        << c.what << "\n" << testing::PrintToString(engine::Log::lines());
    EXPECT_EQ(saved(std::string(c.file) + ".damaged-1"), c.saved) << c.what << ": the damaged bytes kept as they were";
    EXPECT_EQ(saved(c.file), c.reads) << c.what << ": the repair is on the disk at once";
    // The repair has already been written, so the table must not be left marked for another save.
    EXPECT_FALSE(table->isChanged());
    // The next start finds an intact copy.
    engine::Log::clear();
    // Repairing must settle: the repaired bytes, checked against the same default, give no new
    // finding. Otherwise each start would put one more copy aside.
    EXPECT_EQ(load(c.file)->serialize(), c.reads) << c.what;
    EXPECT_FALSE(engine::Log::contains("is damaged")) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, SavedCopyCheck,
    ::testing::Values(
        // Items: two flags a row.
        DamageCase{"intact, progress and line ends as saved", "Item.csv", ITEMS,
                   "id,isGet,isUse\r\n1001,1,1\r\n1002,1,0\r\n1003,0,0\r\n1004,0,0\n",
                   "id,isGet,isUse\n1001,1,1\n1002,1,0\n1003,0,0\n1004,0,0\n", ""},
        DamageCase{"cut in a row: that row and the ones after read as not done", "Item.csv", ITEMS,
                   "id,isGet,isUse\n1001,1,1\n1002,1,1\n1003,1", "id,isGet,isUse\n1001,1,1\n1002,1,1\n1003,0,0\n1004,0,0",
                   "1 row missing, 1 row cut or garbled (first at line 4)"},
        DamageCase{"cut after a cell's comma", "Item.csv", ITEMS, "id,isGet,isUse\n1001,1,1\n1002,1,",
                   "id,isGet,isUse\n1001,1,1\n1002,1,0\n1003,0,0\n1004,0,0",
                   "2 rows missing, 1 row with cells not valid (first at line 3)"},
        DamageCase{"cut at a line end", "Item.csv", ITEMS, "id,isGet,isUse\n1001,1,1\n",
                   "id,isGet,isUse\n1001,1,1\n1002,0,0\n1003,0,0\n1004,0,0", "3 rows missing"},
        DamageCase{"cut in the header", "Item.csv", ITEMS, "id,isG", ITEMS,
                   "the header is not the default's, 4 rows missing"},
        DamageCase{"garbage bytes over cells and a line end", "Item.csv", ITEMS,
                   std::string("id,isGet,isUse\n1001,1,\xff\xfe\x01\n\x93,1\n1003,1,1\n1004,1,") + '\0',
                   "id,isGet,isUse\n1001,1,0\n1002,0,0\n1003,1,1\n1004,1,0",
                   "1 row missing, 2 rows with cells not valid (first at line 2), 1 row the default does not have (first at "
                   "line 3)"},
        DamageCase{"flags that are not 0 or 1", "Item.csv", ITEMS, "id,isGet,isUse\n1001,yes,1\n1002,2,\n1003, 1,01\n1004,1,0",
                   "id,isGet,isUse\n1001,0,1\n1002,0,0\n1003,0,0\n1004,1,0",
                   "3 rows with cells not valid (first at line 2)"},
        DamageCase{"a header short of a column over rows of the default's shape: read in the default's places",
                   "Item.csv", ITEMS, "id,isGet\n1001,1,1\n1002,1,0\n1003,0,0\n1004",
                   "id,isGet,isUse\n1001,1,1\n1002,1,0\n1003,0,0\n1004,0,0",
                   "the header is not the default's, 1 row cut or garbled (first at line 5)"},
        DamageCase{"a garbled header key", "Item.csv", ITEMS, "id,is\x93" "et,isUse\n1001,1,1\n1002,1,0\n1003,0,0\n1004,0,0",
                   "id,isGet,isUse\n1001,1,1\n1002,1,0\n1003,0,0\n1004,0,0", "the header is not the default's"},
        DamageCase{"a header and rows short of a column: the column reads as not done", "Item.csv", ITEMS,
                   "id,isGet\n1001,1\n1002,1\n1003,0\n1004,1", "id,isGet,isUse\n1001,1,0\n1002,1,0\n1003,0,0\n1004,1,0",
                   "the header is not the default's"},
        DamageCase{"a reordered header: the cells go by their column's name", "Item.csv", ITEMS,
                   "id,isUse,isGet\n1001,1,1\n1002,0,1\n1003,0,0\n1004,0,0",
                   "id,isGet,isUse\n1001,1,1\n1002,1,0\n1003,0,0\n1004,0,0", "the header is not the default's"},
        DamageCase{"rows out of order, an unknown row, a repeated id and a blank line", "Item.csv", ITEMS,
                   "id,isGet,isUse\n1002,1,0\n1001,1,1\n9999,1,1\n1001,0,0\n\n1003,0,0\n1004,1,0",
                   "id,isGet,isUse\n1001,1,1\n1002,1,0\n1003,0,0\n1004,1,0",
                   "3 rows the default does not have (first at line 4), rows out of order"},
        // Conditions: the opening of the hotel by day after a cut in the middle of an id.
        DamageCase{"cut in an id", "Condition.csv", CONDITIONS, "id,isComplate\n2121,1\n212",
                   "id,isComplate\n2121,1\n2122,0\n2123,0",
                   "2 rows missing, 1 row the default does not have (first at line 3)"},
        DamageCase{"intact conditions", "Condition.csv", CONDITIONS, "id,isComplate\n2121,1\n2122,0\n2123,1",
                   "id,isComplate\n2121,1\n2122,0\n2123,1", ""},
        // Hints: the flag is progress; the texts and the lists are the saved copy's when well formed.
        DamageCase{"intact hints keep their own texts and lists", "Hint_English.csv", HINTS,
                   "id,text,conditionId,conditionKey,isOpen,fileName\n"
                   "3001,Open the red box.,2001|1003,isComplate|isUse,1,\n"
                   "3002,Look at the clock.,2002,isComplate,0,",
                   "id,text,conditionId,conditionKey,isOpen,fileName\n"
                   "3001,Open the red box.,2001|1003,isComplate|isUse,1,\n"
                   "3002,Look at the clock.,2002,isComplate,0,",
                   ""},
        DamageCase{"garbled hint cells take the default's", "Hint_English.csv", HINTS,
                   "id,text,conditionId,conditionKey,isOpen,fileName\n"
                   "3001,Open \xc3\x28 box.,20x1|1002,isComplate|isGet,1,\n"
                   "3002,Look at the clock.,2002|2003,isComplate,7,",
                   "id,text,conditionId,conditionKey,isOpen,fileName\n"
                   "3001,Open the box.,2001|1002,isComplate|isGet,1,\n"
                   "3002,Look at the clock.,2002,isComplate,0,",
                   "2 rows with cells not valid (first at line 2)"},
        DamageCase{"a hint row cut in its text", "Hint_English.csv", HINTS,
                   "id,text,conditionId,conditionKey,isOpen,fileName\n3001,Open the box.,2001|1002,isComplate|isGet,1,\n"
                   "3002,Look at",
                   "id,text,conditionId,conditionKey,isOpen,fileName\n3001,Open the box.,2001|1002,isComplate|isGet,1,\n"
                   "3002,Look at the clock.,2002,isComplate,0,",
                   "1 row cut or garbled (first at line 3)"},
        // The dango levels: play adds the rows of levels past the default's last.
        DamageCase{"added levels are kept", "DangoPuzzle.csv", DANGO, "id,clear,hint\n1,1,1\n2,1,0\n300,1,1\n301,1,0\n302,1,1",
                   "id,clear,hint\n1,1,1\n2,1,0\n300,1,1\n301,1,0\n302,1,1", ""},
        DamageCase{"an added level that is not whole is dropped", "DangoPuzzle.csv", DANGO,
                   "id,clear,hint\n1,1,1\n2,1,0\n300,1,1\n301,1,0\n302,1,x\n303,1",
                   "id,clear,hint\n1,1,1\n2,1,0\n300,1,1\n301,1,0", "2 rows cut or garbled (first at line 6)"},
        DamageCase{"an added level before the default's rows", "DangoPuzzle.csv", DANGO,
                   "id,clear,hint\n301,1,0\n1,1,1\n2,0,0\n300,0,0", "id,clear,hint\n1,1,1\n2,0,0\n300,0,0\n301,1,0",
                   "rows out of order"},
        // Any other table: every cell is text.
        DamageCase{"another table's own texts", "Sentence.csv", "id,English\n1,OK\n2,Hint?", "id,English\n1,Fine\n2,Hint?",
                   "id,English\n1,Fine\n2,Hint?", ""},
        DamageCase{"another table's control bytes", "Sentence.csv", "id,English\n1,OK\n2,Hint?",
                   std::string("id,English\n1,F\x01ne\n2,Hint?"), "id,English\n1,OK\n2,Hint?",
                   "1 row with cells not valid (first at line 2)"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Each pass overwrites the copy repaired by the pass before, and the number rises so that no
// earlier damaged copy is lost. The last result comes from the third copy alone: its header
// "id,isUse" puts the 1 into isUse, giving "1001,0,1".
TEST_F(DataTest, EveryDamagedCopyIsKeptAsideUnderItsOwnNumber) {
    writeDefault("Item.csv", ITEMS);
    for (const char* damage : {"id,isGet,isUse\n1001,1", "id,isGet,isUse\n1001,x,1", "id,isUse\n1001,1"}) {
        writeSaved("Item.csv", damage);
        load("Item.csv");
    }
    EXPECT_EQ(saved("Item.csv.damaged-1"), "id,isGet,isUse\n1001,1");
    EXPECT_EQ(saved("Item.csv.damaged-2"), "id,isGet,isUse\n1001,x,1");
    EXPECT_EQ(saved("Item.csv.damaged-3"), "id,isUse\n1001,1");
    EXPECT_EQ(saved("Item.csv"), "id,isGet,isUse\n1001,0,1\n1002,0,0\n1003,0,0\n1004,0,0");
}

TEST_F(DataTest, AHugeSavedCopyIsKeptAsideUnreadAndTheDefaultUsed) {
    writeDefault("Condition.csv", CONDITIONS);
    // Short rows well past the limit: a table of them would take many times the file in memory.
    std::string huge = "id,isComplate";
    while (huge.size() <= CsvData::SAVED_COPY_LIMIT) huge += "\n2121,1\n1";
    // The second round shows that the first copy set aside is not overwritten but gets a neighbour
    // with the next number.
    for (int start = 1; start <= 2; ++start) {
        writeSaved("Condition.csv", huge);
        engine::Log::clear();
        auto table = load("Condition.csv");
        EXPECT_EQ(table->serialize(), CONDITIONS);
        const std::string aside = writable.path() + "Condition.csv.oversized-" + std::to_string(start);
        // The equal size shows that the copy was moved whole and not cut down to the limit.
        EXPECT_EQ(std::filesystem::file_size(aside), huge.size());
        EXPECT_TRUE(engine::Log::contains(writable.path() + "Condition.csv: the saved copy is larger than " +
                                          std::to_string(CsvData::SAVED_COPY_LIMIT) + " bytes; kept aside unread as " + aside +
                                          ", the default copy is used"))
            << testing::PrintToString(engine::Log::lines());
        // Unlike a repair, this path writes nothing at the start: the table holds the defaults and
        // the file is gone until a save.
        EXPECT_FALSE(savedExists("Condition.csv")) << "the next save writes the defaults";
    }
    // A copy of exactly the limit is still read (and found damaged: its last cell is no flag).
    std::string atLimit = CONDITIONS;
    // Padding with spaces turns the last cell from "0" into "0" and a long run of blanks. That is
    // no flag, so the copy is reported as damaged, which proves that it was read.
    atLimit.resize(CsvData::SAVED_COPY_LIMIT, ' ');
    writeSaved("Condition.csv", atLimit);
    load("Condition.csv");
    // Numbers 1 and 2 are taken by the loop above, so 3 is the name a copy refused here would have
    // got.
    EXPECT_FALSE(std::filesystem::exists(writable.path() + "Condition.csv.oversized-3"));
    EXPECT_TRUE(savedExists("Condition.csv.damaged-1"));
}

TEST_F(DataTest, WithoutADefaultCopyTheSavedCopyIsUsedAsItIs) {
    // The flag "x" and the one-cell row would both be findings if there were a default to compare
    // with. Without one they stay as they are and no copy is put aside.
    writeSaved("Item.csv", "id,isGet\n1001,x\n1002");
    EXPECT_EQ(load("Item.csv")->serialize(), "id,isGet\n1001,x\n1002");
    EXPECT_FALSE(std::filesystem::exists(writable.path() + "Item.csv.damaged-1"));
}

// The columns listed as flags are the ones whose cells must be exactly "0" or "1". If one were
// left out here, a garbled value in it would pass as text and not be reset to the default.
TEST_F(DataTest, TheFormsNameTheProgressColumnsOfEverySavedTable) {
    EXPECT_EQ(CsvRepair::formOf("Item.csv").flags, (std::vector<std::string>{"isGet", "isUse"}));
    EXPECT_EQ(CsvRepair::formOf("Condition.csv").flags, std::vector<std::string>{"isComplate"});
    // This is what lets levels above 300 survive the check; in the item table an unknown id such
    // as 9999 is dropped.
    EXPECT_TRUE(CsvRepair::formOf("DangoPuzzle.csv").takesNewRows);
    for (const char* hints : {"Hint_Japanese.csv", "Hint_English.csv", "Hint_Korean.csv", "Hint_Simplified.csv",
                              "Hint_Traditional.csv"}) {
        EXPECT_EQ(CsvRepair::formOf(hints).flags, std::vector<std::string>{"isOpen"}) << hints;
        EXPECT_TRUE(CsvRepair::formOf(hints).hintLists) << hints;
    }
    // A table without a form of its own has no flags, so its cells are checked as text only:
    // "Fine" may replace "OK", but a control byte may not.
    EXPECT_TRUE(CsvRepair::formOf("Sentence.csv").flags.empty());
}
