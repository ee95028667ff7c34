#pragma once
// One CSV table in memory: header keys and rows of text cells, rows found by their first cell.
// The saved copy in the writable folder wins over the default copy among the resources, for what
// of it is intact: it is checked against the default copy first (CsvRepair), and a damaged one is
// kept aside as "<name>.damaged-<n>", repaired from the default (what it lost reads as not done),
// written back at once and logged in one line. A saved copy that exists but cannot be read is
// kept aside as "<name>.unreadable-<n>", one larger than SAVED_COPY_LIMIT as
// "<name>.oversized-<n>" unread, each logged, and the default copy is used; an empty one is logged
// and the default copy used.
//
// Format: lines split at "\n" (carriage returns dropped), cells split at "," with no quoting;
// a line feed inside a cell is stored as a backslash and "n". Saving writes line feeds only and
// nothing after the last line, so a table read and saved gives the same bytes back.

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

class CsvData : public engine::Ref {
public:
    // The largest saved copy read: a hundred times the largest shipped table.
    static constexpr size_t SAVED_COPY_LIMIT = 4 * 1024 * 1024;

    // Owned by the caller (not autoreleased). Never null: a table found nowhere is empty.
    static CsvData* create(const std::string& fileName);

    // The first row with this id as key -> cell; empty (and logged) when no row has the id.
    std::map<std::string, std::string> getByID(const std::string& id) const;
    // The cell, or "" when the row, the column or the cell is missing (a missing row is logged).
    std::string getValue(const std::string& id, const std::string& key) const;
    // The column over all rows in row order; rows without the cell give "".
    std::vector<std::string> getValues(const std::string& key) const;
    // The cell of the first row with this id in the column (from checkColumnNumber); null when
    // the row lacks the cell or the column is -1. A missing row is logged as getByID logs it.
    const std::string* findCell(const std::string& id, int column) const;
    int getCount() const { return static_cast<int>(rows.size()); }
    int getIndexByID(const std::string& id) const;
    // As getIndexByID with the decimal text of the number, without building the text.
    int getIndexByNumber(int id) const;
    // The row that answers for the id of row `row` (the first row with that id).
    int firstIndexOf(int row) const { return firstRowOf[static_cast<size_t>(row)]; }
    // Row by position; null when the row lacks the column or the column is -1.
    const std::string* cellAt(int row, int column) const;
    // The line getByID logs for an id without a row.
    void logMissingId(const std::string& id) const;
    // Position of the key among the header keys; -1 (and logged) when absent.
    int checkColumnNumber(const std::string& key) const;

    // Changes memory only. An unknown id or key changes nothing; a short row is padded with
    // empty cells up to the column.
    void setValue(const std::string& id, const std::string& key, const std::string& value);
    void setValue(const std::string& id, const std::vector<std::string>& row);
    // Adds a row at the end, for an id the table lacks; a row without an id is ignored.
    void appendRow(const std::vector<std::string>& row);

    static std::vector<std::string> getNestData(const std::string& cell);

    // Writes the table to the writable folder under its file name (atomically); false when the
    // write failed, which is logged and leaves the old file. A table unchanged since it was read
    // from its saved copy or last written is not written again, unless the file has gone.
    bool save() const;
    // Saves the tables as one save: each as save() would, the files synced, then all renamed,
    // then the folder synced once (FileUtils::replaceFiles). False when any could not be written;
    // that one keeps its old file and stops none of the others.
    static bool saveTogether(const std::vector<const CsvData*>& tables);
    // Whether the table differs from what its saved copy holds: set by every change of a cell,
    // cleared by a successful save; a table read from the defaults or from a saved copy that is
    // not in the normalised form counts as changed.
    bool isChanged() const { return changed; }
    // The bytes save() writes.
    std::string serialize() const;

    const std::string& getFileName() const { return fileName; }
    const std::vector<std::string>& getKeys() const { return keys; }
    const std::vector<std::vector<std::string>>& getRows() const { return rows; }

    static std::vector<std::string> subCsvLine(const std::string& line);
    static std::string makeCsvLine(const std::vector<std::string>& cells);

protected:
    CsvData() = default;
    bool init(const std::string& name);
    void setCsvData(const std::vector<std::string>& csvLines);
    static std::map<std::string, std::string> setKeyValue(const std::vector<std::string>& keyList,
                                                          const std::vector<std::string>& row);

private:
    void rebuildRowIndex();
    void rebuildKeyIndex();
    void reportUnreadable() const;
    // The saved copy's bytes; false when there is none to use (absent, empty or set aside).
    bool readSavedCopy(const std::string& path, std::string& text) const;
    // Checks the table, read from the saved copy at path (whose bytes are `text`), against the
    // default copy; a damaged one is kept aside and replaced by its repair. Whether it was.
    bool repairFromDefault(const std::string& path, const std::string& text);
    // The file's text as cleaned lines.
    static std::vector<std::string> splitLines(const std::string& text);

    int columnCount = 0;
    std::string fileName;
    std::vector<std::string> lines;
    std::vector<std::string> keys;
    std::vector<std::vector<std::string>> rows;

    // Lookups go through these instead of scanning: first row per id, first key per name.
    std::unordered_map<std::string, int> rowIndex;
    std::unordered_map<std::string, int> keyIndex;
    std::vector<int> firstRowOf;
    // Ids that are plain decimal numbers in a compact range also go by number: numberIndex[n - firstNumber].
    int firstNumber = 0;
    std::vector<int> numberIndex;

    // See isChanged.
    mutable bool changed = true;
};
