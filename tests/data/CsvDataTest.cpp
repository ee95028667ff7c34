/*
 * Follows single tables from the bytes of a default or saved copy, through parsed keys, rows,
 * lookups and edits, to the bytes that a save writes. The tests plant files with the fixture
 * first, load a table by name, and then compare cells, serialize output, files in the writable
 * folder and log lines. A saved copy is preferred to a default of the same name, so which of the
 * two was planted decides what a load reads. Where earlier log lines would blur a check, the log
 * is cleared just before the step in question.
 */
#include "data/CsvData.h"

#include <filesystem>

#include "DataFixture.h"
#include "engine/base/RefPtr.h"

using datatest::DataTest;

namespace {
using Rows = std::vector<std::vector<std::string>>;

// The RefPtr takes its own reference before the one from create is given up. In the other order
// the table could be destroyed before anyone holds it.
engine::RefPtr<CsvData> load(const std::string& name) {
    engine::RefPtr<CsvData> table(CsvData::create(name));
    table->releaseRef();
    return table;
}

// The bytes in savedBack equal those in file except where carriage returns are dropped, so a
// difference elsewhere means a save has altered the data.
struct FormatCase {
    const char* what;
    std::string file;
    std::vector<std::string> keys;
    Rows rows;
    std::string savedBack;
};

class CsvFormat : public DataTest, public ::testing::WithParamInterface<FormatCase> {};
}  // namespace

TEST_P(CsvFormat, ReadsCellsAndSavesTheNormalisedBytes) {
    const FormatCase& c = GetParam();
    writeDefault("T.csv", c.file);
    auto table = load("T.csv");
    EXPECT_EQ(table->getKeys(), c.keys) << c.what;
    EXPECT_EQ(table->getRows(), c.rows) << c.what;
    // A table read from its default has no saved file yet, so this save writes one even though no
    // cell was set. The second load then reads that copy.
    ASSERT_TRUE(table->save());
    EXPECT_EQ(saved("T.csv"), c.savedBack) << c.what;
    // What was saved reads back to the same table.
    auto again = load("T.csv");
    EXPECT_EQ(again->getKeys(), c.keys);
    EXPECT_EQ(again->getRows(), c.rows);
}

// Rows are split at line feeds and joined again without adding one: "id,a\n1,x\n" gives the rows
// {"1","x"} and {""}, and the empty last row brings the final line feed back. A carriage return
// goes wherever it stands, so "1,x\ry" holds the cell "xy". The two characters backslash and n in
// a file become one real line feed in the cell, and are written as two again so that the cell
// cannot split its row.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvFormat,
    ::testing::Values(
        FormatCase{"plain", "id,isGet,isUse\n1001,1,0", {"id", "isGet", "isUse"}, {{"1001", "1", "0"}},
                   "id,isGet,isUse\n1001,1,0"},
        FormatCase{"trailing line feed is a last row of one empty cell", "id,a\n1,x\n", {"id", "a"},
                   {{"1", "x"}, {""}}, "id,a\n1,x\n"},
        FormatCase{"CRLF input is saved with line feeds", "id,a\r\n1,x\r\n2,y", {"id", "a"}, {{"1", "x"}, {"2", "y"}},
                   "id,a\n1,x\n2,y"},
        FormatCase{"escaped line feed inside a cell", "id,text\n1,two\\nlines", {"id", "text"},
                   {{"1", "two\nlines"}}, "id,text\n1,two\\nlines"},
        FormatCase{"empty cells and a comma at the end", "id,a,b\n1,,\n2,,x", {"id", "a", "b"},
                   {{"1", "", ""}, {"2", "", "x"}}, "id,a,b\n1,,\n2,,x"},
        FormatCase{"short rows and extra cells are kept", "id,a,b\n1\n2,x,y,z", {"id", "a", "b"},
                   {{"1"}, {"2", "x", "y", "z"}}, "id,a,b\n1\n2,x,y,z"},
        FormatCase{"comma, paragraph marks and UTF-8 pass through as text", "id,text\n3001,a#b%c％d",
                   {"id", "text"}, {{"3001", "a#b%c％d"}}, "id,text\n3001,a#b%c％d"},
        FormatCase{"empty file", "", {""}, {}, ""},
        FormatCase{"lone carriage returns vanish", "id,a\r\n1,x\ry", {"id", "a"}, {{"1", "xy"}}, "id,a\n1,xy"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(DataTest, AMissingFileIsAnEmptyTableAndSavesAsAnEmptyFile) {
    auto table = load("Nowhere.csv");
    // Splitting an empty text still gives one empty piece, hence one empty key and not an empty
    // list.
    EXPECT_EQ(table->getKeys(), std::vector<std::string>{""});
    EXPECT_EQ(table->getCount(), 0);
    EXPECT_TRUE(table->getValues("id").empty());
    EXPECT_EQ(table->getValue("1", "id"), "");
    ASSERT_TRUE(table->save());
    EXPECT_TRUE(savedExists("Nowhere.csv"));
    EXPECT_EQ(saved("Nowhere.csv"), "");
}

// Id 1 stands in rows 0 and 2. Lookups and single-cell writes go to row 0 only, while getValues
// walks the whole column and returns both.
TEST_F(DataTest, LookupsAddressTheFirstRowOfAnIdAndMissingRowsAreLogged) {
    writeDefault("T.csv", "id,v,w\n1,first,a\n2,two,b\n1,second,c");
    auto table = load("T.csv");
    EXPECT_EQ(table->getValue("1", "v"), "first");
    EXPECT_EQ(table->getIndexByID("1"), 0);
    EXPECT_EQ(table->getIndexByID("9"), -1);
    EXPECT_EQ(table->getValues("v"), (std::vector<std::string>{"first", "two", "second"}));
    table->setValue("1", "v", "changed");
    EXPECT_EQ(table->getRows()[0][1], "changed");
    EXPECT_EQ(table->getRows()[2][1], "second");

    auto row = table->getByID("2");
    EXPECT_EQ(row, (std::map<std::string, std::string>{{"id", "2"}, {"v", "two"}, {"w", "b"}}));

    engine::Log::clear();
    EXPECT_TRUE(table->getByID("9").empty());
    EXPECT_EQ(engine::Log::lines(), std::vector<std::string>{"該当のIDが存在しません\ngetByID:9file :T.csv"});
    // An empty result can mean no such row, no such column or an empty cell; callers who must tell
    // them apart need getIndexByID or checkColumnNumber, which give -1.
    EXPECT_EQ(table->getValue("9", "v"), "");
    EXPECT_EQ(table->getValue("2", "nothing"), "");
}

TEST_F(DataTest, WritesToMissingRowsOrColumnsChangeNothing) {
    writeDefault("T.csv", "id,v\n1,a");
    auto table = load("T.csv");
    engine::Log::clear();
    table->setValue("9", "v", "x");
    table->setValue("1", "nothing", "x");
    EXPECT_TRUE(engine::Log::contains("key = nothing"));
    EXPECT_EQ(table->checkColumnNumber("v"), 1);
    EXPECT_EQ(table->checkColumnNumber("zz"), -1);
    // Replacing a whole row does not add one when the id is unknown; appendRow is the call for
    // that.
    table->setValue("9", std::vector<std::string>{"9", "b"});
    EXPECT_EQ(table->serialize(), "id,v\n1,a");
}

TEST_F(DataTest, AShortRowReadsEmptyAndIsPaddedWhenWritten) {
    writeDefault("T.csv", "id,a,b\n1\n2,x,y");
    auto table = load("T.csv");
    EXPECT_EQ(table->getValue("1", "b"), "");
    EXPECT_EQ(table->getValues("b"), (std::vector<std::string>{"", "y"}));
    // The row holds only "1", so the cell for column a is filled with an empty text before "z" can
    // take the place of column b: "1,,z".
    table->setValue("1", "b", "z");
    EXPECT_EQ(table->serialize(), "id,a,b\n1,,z\n2,x,y");
}

// The lookup must follow the first cell: after the row of id 1 becomes {"7","c"}, 1 gives -1 and 7
// finds it. Replacing that with no cells keeps the row itself, so the count stays 2 and an empty
// line is written.
TEST_F(DataTest, ReplacingARowUnderANewIdMovesTheLookup) {
    writeDefault("T.csv", "id,v\n1,a\n2,b");
    auto table = load("T.csv");
    table->setValue("1", std::vector<std::string>{"7", "c"});
    EXPECT_EQ(table->getIndexByID("1"), -1);
    EXPECT_EQ(table->getValue("7", "v"), "c");
    table->setValue("7", std::vector<std::string>{});
    EXPECT_EQ(table->getCount(), 2);
    EXPECT_EQ(table->serialize(), "id,v\n\n2,b");
}

// A text with n bars gives n + 1 pieces, empty ones included, so "a||" gives three.
TEST_F(DataTest, NestedListsSplitAtBars) {
    EXPECT_EQ(CsvData::getNestData("2003|1040"), (std::vector<std::string>{"2003", "1040"}));
    EXPECT_EQ(CsvData::getNestData(""), std::vector<std::string>{""});
    EXPECT_EQ(CsvData::getNestData("a||"), (std::vector<std::string>{"a", "", ""}));
}

TEST_F(DataTest, TheSavedCopyWinsOverTheDefaultForGood) {
    writeDefault("Item.csv", "id,isGet\n1001,0");
    EXPECT_EQ(load("Item.csv")->getValue("1001", "isGet"), "0");
    EXPECT_TRUE(engine::Log::contains("Item.csv:デフォルトデータ"));

    writeSaved("Item.csv", "id,isGet\n1001,1");
    // The default changes too, so a "1" can only have come from the saved copy.
    writeDefault("Item.csv", "id,isGet\n1001,2");
    engine::Log::clear();
    EXPECT_EQ(load("Item.csv")->getValue("1001", "isGet"), "1");
    EXPECT_TRUE(engine::Log::contains("Item.csv:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)"));
}

TEST_F(DataTest, AnEmptySavedCopyFallsBackToTheDefault) {
    writeDefault("Item.csv", "id,isGet\n1001,0");
    writeSaved("Item.csv", "");
    EXPECT_EQ(load("Item.csv")->getCount(), 1);
}

TEST_F(DataTest, AGarbledSavedTableReadsWhatItLostAsNotDone) {
    const std::string tail = std::string("\n\xff\xfe\x01,,,,\n,1,1\n10") + std::string(1, '\0') + "0";
    const std::string garbled = "id,isGet,isUse\n1001,1,0\n1002,1" + tail;
    writeDefault("Item.csv", datatest::itemTable());
    writeSaved("Item.csv", garbled);
    auto table = load("Item.csv");
    EXPECT_EQ(table->getValue("1001", "isGet"), "1");
    EXPECT_EQ(table->getValue("1002", "isGet"), "0");
    EXPECT_EQ(table->getValue("1002", "isUse"), "0");
    EXPECT_EQ(table->getValue("1210", "isGet"), "0");
    EXPECT_EQ(table->getCount(), 210);
    EXPECT_TRUE(engine::Log::contains("Item.csv: the saved copy is damaged (208 rows missing, 1 row cut or garbled (first at "
                                      "line 3), 3 rows the default does not have (first at line 4))"))
        << testing::PrintToString(engine::Log::lines());
    EXPECT_EQ(saved("Item.csv.damaged-1"), garbled);
    // No save was called: the load itself has written the repaired table.
    EXPECT_EQ(saved("Item.csv"), table->serialize());
}

// Without a default copy there is nothing to repair from: the rows are read as they are and the
// ones the header does not fit are logged.
TEST_F(DataTest, AGarbledSavedTableWithoutADefaultIsReportedAndStaysUntilTheNextSave) {
    const std::string tail = std::string("\n\xff\xfe\x01,,,,\n,1,1\n10") + std::string(1, '\0') + "0";
    const std::string garbled = "id,isGet,isUse\n1001,1,0\n1002,1" + tail;
    writeSaved("Item.csv", garbled);
    auto table = load("Item.csv");
    EXPECT_EQ(table->getValue("1001", "isGet"), "1");
    EXPECT_EQ(table->getValue("1002", "isUse"), "");
    EXPECT_TRUE(engine::Log::contains("Item.csv: line 3 has 2 of 3 cells"));
    EXPECT_TRUE(engine::Log::contains("Item.csv: line 5 has no id"));
    EXPECT_TRUE(engine::Log::contains("Item.csv: line 6 has 1 of 3 cells"));
    EXPECT_EQ(saved("Item.csv"), garbled);

    // Only the edited cell may differ in the file; the damaged lines go back byte for byte.
    table->setValue("1001", "isUse", "1");
    ASSERT_TRUE(table->save());
    EXPECT_EQ(saved("Item.csv"), "id,isGet,isUse\n1001,1,1\n1002,1" + tail);
}

// The folder is put there after the load. Had it been there before, the load would have moved it
// aside as an unreadable copy, and the save would have found its path free.
TEST_F(DataTest, AFailedSaveIsLoggedAndLeavesWhatWasThere) {
    writeDefault("Item.csv", "id,isGet\n1001,0");
    auto table = load("Item.csv");
    // A folder where the file should go cannot be replaced by a rename.
    writable.write("Item.csv/keep", "x");
    engine::Log::clear();
    EXPECT_FALSE(table->save());
    EXPECT_TRUE(engine::Log::contains("could not be saved"));
    EXPECT_EQ(writable.read("Item.csv/keep"), "x");
}

// The texts cover a run of ids, repeated ids, a wide gap and an id that is no number. Ids compare
// as text: with "012" in row 1 and "12" in row 2, number 12 must give 2. For the second "5" in row
// 3, firstIndexOf gives 0.
TEST_F(DataTest, NumberLookupsAgreeWithTextLookups) {
    const std::string tables[] = {
        "id,v\n1001,a\n1002,b\n1003,c",
        "id,v\n5,a\n012,b\n12,c\n5,d",
        "id,v\n1,a\n1000000,b",
        "id,v\nx,a\n7,b",
    };
    for (const auto& text : tables) {
        writeDefault("T.csv", text);
        auto table = load("T.csv");
        for (int n : {0, 1, 5, 7, 12, 1000, 1001, 1003, 1004, 1000000, -1})
            EXPECT_EQ(table->getIndexByNumber(n), table->getIndexByID(std::to_string(n))) << text << " / " << n;
        for (int r = 0; r < table->getCount(); ++r)
            EXPECT_EQ(table->firstIndexOf(r), table->getIndexByID(table->getRows()[static_cast<size_t>(r)][0]));
    }
}

// The first save clears the changed flag, so the second one writes only because the file has gone.
TEST_F(DataTest, ASaveWritesAChangedTableOrOneWhoseFileHasGone) {
    writeDefault("Item.csv", "id,isGet\n1001,0");
    auto table = load("Item.csv");
    ASSERT_TRUE(table->save());
    std::filesystem::remove(writable.path() + "Item.csv");
    ASSERT_TRUE(table->save());
    EXPECT_EQ(saved("Item.csv"), "id,isGet\n1001,0");
    // The table's own changed flag decides, not what the file looks like: an unchanged table
    // leaves the file alone, a change (even one that keeps the file's size) writes it whole.
    writeSaved("Item.csv", "id,isGet\n1001,9");
    ASSERT_TRUE(table->save());
    EXPECT_EQ(saved("Item.csv"), "id,isGet\n1001,9");
    table->setValue("1001", "isGet", "1");
    ASSERT_TRUE(table->save());
    EXPECT_EQ(saved("Item.csv"), "id,isGet\n1001,1");
}
