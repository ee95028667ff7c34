/*
 * Keeps a comma-separated table in memory, answers lookups by id and column, and writes changes
 * back to the writable folder. Loading prefers the saved copy, falls back to the default one, and
 * repairs a damaged saved copy against the default. The header and rows are the data; the key, row
 * and number indexes are derived from them and must be rebuilt whenever the header, the row order
 * or an id changes. The changed flag links editing to saving: edits set it, and a successful save
 * clears it.
 */
#include "data/CsvData.h"

#include <algorithm>
#include <filesystem>

#include "data/Common.h"
#include "data/CsvRepair.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

// The table is made with new and handed out as a raw pointer, so its lifetime is up to the caller.
CsvData* CsvData::create(const std::string& fileName) {
    auto* table = new CsvData();
    table->init(fileName);
    return table;
}

// Parsing comes first, then the repair, which compares parsed tables, and then the report, which
// thus describes the rows finally in use. The result is true even if no file was found; the table
// then has one empty key.
bool CsvData::init(const std::string& name) {
    fileName = name;
    auto& files = engine::FileUtils::getInstance();
    std::string writable = files.getWritablePath();
    std::string text;
    // Without a writable folder a relative name would be looked up among the resources.
    const bool fromSaved = !writable.empty() && readSavedCopy(writable + fileName, text);
    if (fromSaved) {
        // The message tells a developer that editing the default file has no effect while a saved
        // copy is in use.
        engine::log("%s:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)", fileName.c_str());
    } else {
        std::string fullPath = files.fullPathForFilename(fileName);
        if (!fullPath.empty()) text = files.getStringFromFile(fullPath);
        engine::log("%s:デフォルトデータ", fileName.c_str());
    }
    lines = splitLines(text);
    setCsvData(lines);
    rebuildKeyIndex();
    const bool repaired = fromSaved && repairFromDefault(writable + fileName, text);
    reportUnreadable();
    // A saved copy in another form than save() writes (carriage returns, say) is rewritten at
    // the next save; one in that form is not. A repaired one is written at once, so that the
    // next start does not find the damage again.
    changed = repaired || !fromSaved || serialize() != text;
    if (repaired) save();
    return true;
}

// The text is cut at real line breaks before the two characters "\n" become a line break inside a
// cell. In the other order, a cell holding "a\nb" would be torn into two rows.
std::vector<std::string> CsvData::splitLines(const std::string& text) {
    std::vector<std::string> cleaned;
    for (const std::string& rawLine : Vesk::Common::splitString(text, "\n")) {
        std::string line = Vesk::Common::replaceString(rawLine, "\r", "");
        line = Vesk::Common::replaceString(line, "\\n", "\n");
        line = Vesk::Common::replaceString(line, "\r", "");
        cleaned.push_back(std::move(line));
    }
    return cleaned;
}

// Must follow every change of keys. emplace keeps the first entry, so of two columns with the same
// name the left one is found.
void CsvData::rebuildKeyIndex() {
    columnCount = static_cast<int>(keys.size());
    keyIndex.clear();
    for (int i = 0; i < columnCount; ++i) keyIndex.emplace(keys[static_cast<size_t>(i)], i);
}

// Returns true only with non-empty text. An absent file is normal and goes unlogged; the other
// failures are logged and lead to the default copy.
bool CsvData::readSavedCopy(const std::string& path, std::string& text) const {
    auto& files = engine::FileUtils::getInstance();
    using Read = engine::FileUtils::BoundedRead;
    const Read read = files.readFileUpTo(path, SAVED_COPY_LIMIT, text);
    if (read == Read::ABSENT) return false;
    if (read == Read::UNREADABLE || read == Read::TOO_LARGE) {
        // Drops anything read so far: if no default file is found either, init() parses text as it
        // stands.
        text.clear();
        const bool tooLarge = read == Read::TOO_LARGE;
        std::string problem;
        const std::string aside = files.keepAside(path, tooLarge ? "oversized" : "unreadable", problem);
        const std::string what = tooLarge ? "is larger than " + std::to_string(SAVED_COPY_LIMIT) + " bytes"
                                          : std::string("cannot be read");
        if (aside.empty()) {
            engine::log("%s: the saved copy %s and cannot be kept aside (%s); the default copy is used", path.c_str(),
                        what.c_str(), problem.c_str());
        } else {
            engine::log("%s: the saved copy %s; kept aside%s as %s, the default copy is used", path.c_str(), what.c_str(),
                        tooLarge ? " unread" : "", aside.c_str());
        }
        return false;
    }
    if (text.empty()) {
        engine::log("%s: the saved copy is empty; the default copy is used", path.c_str());
        return false;
    }
    return true;
}

// Returns true only if the table in memory was replaced. Without a default, or when the check
// finds no damage, keys and rows stay as loaded.
bool CsvData::repairFromDefault(const std::string& path, const std::string& text) {
    auto& files = engine::FileUtils::getInstance();
    const std::string defaultPath = files.fullPathForFilename(fileName);
    if (defaultPath.empty()) return false;
    CsvRepair::Table defaults;
    const std::vector<std::string> defaultLines = splitLines(files.getStringFromFile(defaultPath));
    defaults.keys = subCsvLine(defaultLines.front());
    // A default without a header gives nothing to check against.
    if (defaults.keys == std::vector<std::string>{""}) return false;
    for (size_t i = 1; i < defaultLines.size(); ++i) defaults.rows.push_back(subCsvLine(defaultLines[i]));
    CsvRepair::Result result = CsvRepair::check(fileName, {keys, rows}, defaults);
    if (!result.damaged) return false;

    // The damaged bytes go aside before the repair replaces them, so that nothing is lost if the
    // app ends in between: the next start then finds the damage again.
    const std::string aside = files.asideName(path, "damaged");
    // Writes the text as it was read, not the parsed table, so the copy shows the damage itself. A
    // failure here does not stop the repair; it is only logged.
    const bool kept = files.writeStringToFile(text, aside);
    keys = std::move(result.repaired.keys);
    rows = std::move(result.repaired.rows);
    // Both the header and the rows were replaced, so both indexes would otherwise point into the
    // old table.
    rebuildKeyIndex();
    rebuildRowIndex();
    const std::string where = kept ? "kept aside as " + aside : std::string("it could not be kept aside");
    engine::log("%s: the saved copy is damaged (%s); %s, repaired from the default copy: %d of %d rows keep their "
                "progress, the rest read as not done",
                path.c_str(), result.findings.c_str(), where.c_str(), result.rowsKept, result.rowsTotal);
    return true;
}

// Rebuilds the row indexes but not the key index; the caller has to run rebuildKeyIndex()
// afterwards, as init() does.
void CsvData::setCsvData(const std::vector<std::string>& csvLines) {
    keys.clear();
    rows.clear();
    if (csvLines.empty()) {
        // One empty key stands in for the missing header, so keys is not left empty.
        keys.emplace_back();
    } else {
        keys = subCsvLine(csvLines.front());
        for (size_t i = 1; i < csvLines.size(); ++i) rows.push_back(subCsvLine(csvLines[i]));
    }
    rebuildRowIndex();
}

// A damaged saved copy still loads; say which rows cannot be read as the header promises.
void CsvData::reportUnreadable() const {
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        if (row.size() < keys.size()) {
            engine::log("%s: line %zu has %zu of %zu cells; the missing cells read as empty", fileName.c_str(),
                        i + 2, row.size(), keys.size());
        } else if (row.front().empty()) {
            engine::log("%s: line %zu has no id", fileName.c_str(), i + 2);
        }
    }
}

namespace {
// The number when the text is its plain decimal form ("12", not "012", "+12" or "12a").
bool plainNumber(const std::string& text, int& number) {
    // Nine characters at most keep the value within a 32-bit int: "999999999" fits, while ten
    // digits might not.
    if (text.empty() || text.size() > 9) return false;
    number = Vesk::Common::stoi(text);
    return std::to_string(number) == text;
}
}  // namespace

// Builds a map from id text to row and, if the ids are plain numbers lying close together, a
// direct table from number to row. Ids 5, 7, 5 give firstNumber 5 and numberIndex {0, -1, 1},
// where -1 marks the unused 6.
void CsvData::rebuildRowIndex() {
    rowIndex.clear();
    rowIndex.reserve(rows.size());
    firstRowOf.assign(rows.size(), 0);
    int low = 0;
    int high = -1;
    bool allNumbers = !rows.empty();
    for (size_t i = 0; i < rows.size(); ++i) {
        // emplace leaves an existing entry alone, so a repeated id keeps its first row, and
        // firstRowOf gives that row for each repeat.
        auto [entry, inserted] = rowIndex.emplace(rows[i].front(), static_cast<int>(i));
        firstRowOf[i] = entry->second;
        int number = 0;
        if (!plainNumber(rows[i].front(), number)) {
            // The loop goes on after a non-numeric id, because the text map still needs the
            // remaining rows.
            allNumbers = false;
        } else if (high < low) {
            // high below low means that no number has been seen yet; the first one sets both ends.
            low = high = number;
        } else {
            low = std::min(low, number);
            high = std::max(high, number);
        }
    }
    numberIndex.clear();
    firstNumber = 0;
    // Limits the direct table to a size in proportion to the rows: with 3 rows the ids may spread
    // by 76 at most. Beyond that numberIndex stays empty, which sends getIndexByNumber() to the
    // text map.
    if (!allNumbers || static_cast<size_t>(high - low) > 4 * rows.size() + 64) return;
    firstNumber = low;
    numberIndex.assign(static_cast<size_t>(high - low) + 1, -1);
    // Runs backwards so that the first row with an id is written last and wins, in agreement with
    // rowIndex.
    for (size_t i = rows.size(); i-- > 0;) {
        int number = Vesk::Common::stoi(rows[i].front());
        numberIndex[static_cast<size_t>(number - low)] = static_cast<int>(i);
    }
}

int CsvData::getIndexByNumber(int id) const {
    if (numberIndex.empty()) return getIndexByID(std::to_string(id));
    // With firstNumber 5, id 7 has offset 2. Offsets outside the table mean that no row has this
    // id.
    long offset = static_cast<long>(id) - firstNumber;
    if (offset < 0 || offset >= static_cast<long>(numberIndex.size())) return -1;
    return numberIndex[static_cast<size_t>(offset)];
}

// Gives null for a negative or too large position and for a cell missing from a short row. The
// pointer refers into rows, so it must not be kept across an edit.
const std::string* CsvData::cellAt(int row, int column) const {
    if (row < 0 || static_cast<size_t>(row) >= rows.size() || column < 0) return nullptr;
    const auto& cells = rows[static_cast<size_t>(row)];
    return static_cast<size_t>(column) < cells.size() ? &cells[static_cast<size_t>(column)] : nullptr;
}

std::vector<std::string> CsvData::subCsvLine(const std::string& line) {
    return Vesk::Common::splitString(line, ",");
}

std::string CsvData::makeCsvLine(const std::vector<std::string>& cells) {
    return Vesk::Common::joinStrings(cells, ",");
}

// Pairs keys and cells up to the shorter list. A cell missing from the row leaves its key out of
// the map, whereas getValue() gives an empty string for it.
std::map<std::string, std::string> CsvData::setKeyValue(const std::vector<std::string>& keyList,
                                                        const std::vector<std::string>& row) {
    std::map<std::string, std::string> result;
    for (size_t i = 0; i < keyList.size() && i < row.size(); ++i) result.emplace(keyList[i], row[i]);
    return result;
}

int CsvData::getIndexByID(const std::string& id) const {
    auto it = rowIndex.find(id);
    return it == rowIndex.end() ? -1 : it->second;
}

void CsvData::logMissingId(const std::string& id) const {
    std::string message = "該当のIDが存在しません\ngetByID:" + id + "file :" + fileName;
    engine::log("%s", message.c_str());
}

std::map<std::string, std::string> CsvData::getByID(const std::string& id) const {
    int index = getIndexByID(id);
    if (index < 0) {
        logMissingId(id);
        return {};
    }
    return setKeyValue(keys, rows[static_cast<size_t>(index)]);
}

// Only an unknown id is logged here; a column of -1 passes through to cellAt() and gives null.
const std::string* CsvData::findCell(const std::string& id, int column) const {
    int index = getIndexByID(id);
    if (index < 0) {
        logMissingId(id);
        return nullptr;
    }
    return cellAt(index, column);
}

// An unknown id, an unknown key and a missing cell all give an empty string, so the caller cannot
// tell them from an empty cell.
std::string CsvData::getValue(const std::string& id, const std::string& key) const {
    auto column = keyIndex.find(key);
    const std::string* cell = findCell(id, column == keyIndex.end() ? -1 : column->second);
    return cell ? *cell : std::string();
}

std::vector<std::string> CsvData::getValues(const std::string& key) const {
    std::vector<std::string> values;
    auto column = keyIndex.find(key);
    if (column == keyIndex.end()) {
        engine::log("key = %s", key.c_str());
        return values;
    }
    auto c = static_cast<size_t>(column->second);
    values.reserve(rows.size());
    // Short rows still contribute an empty string, which keeps position i in the result equal to
    // row i.
    for (const auto& row : rows) values.push_back(c < row.size() ? row[c] : std::string());
    return values;
}

int CsvData::checkColumnNumber(const std::string& key) const {
    auto column = keyIndex.find(key);
    if (column == keyIndex.end()) {
        engine::log("key = %s", key.c_str());
        return -1;
    }
    return column->second;
}

// Edits a copy of the row and passes it to the overload below, which alone decides whether
// anything changed. An unknown key or id leaves the table as it is.
void CsvData::setValue(const std::string& id, const std::string& key, const std::string& value) {
    int column = checkColumnNumber(key);
    int index = getIndexByID(id);
    if (column < 0 || index < 0) return;
    std::vector<std::string> copy = rows[static_cast<size_t>(index)];
    // Fills the gap in a short row: writing column 2 of a row with one cell first makes it three
    // cells long.
    if (copy.size() <= static_cast<size_t>(column)) copy.resize(static_cast<size_t>(column) + 1);
    copy[static_cast<size_t>(column)] = value;
    setValue(id, copy);
}

void CsvData::setValue(const std::string& id, const std::vector<std::string>& row) {
    int index = getIndexByID(id);
    if (index < 0) return;
    // A row always has a first cell; an empty list would leave it without an id.
    std::vector<std::string> stored = row.empty() ? std::vector<std::string>{std::string()} : row;
    // Has to be worked out before stored is moved into the table, since its first cell cannot be
    // relied on afterwards.
    bool idChanged = stored.front() != id;
    // Writing equal content does not set changed, so it causes no needless file write.
    if (rows[static_cast<size_t>(index)] == stored) return;
    rows[static_cast<size_t>(index)] = std::move(stored);
    changed = true;
    if (idChanged) rebuildRowIndex();
}

// An empty row is ignored, as the row index reads a first cell from each row. If the id already
// exists, the row is stored but lookups by id still give the earlier one.
void CsvData::appendRow(const std::vector<std::string>& row) {
    if (row.empty()) return;
    rows.push_back(row);
    changed = true;
    rebuildRowIndex();
}

// Splits a cell that itself holds a list: "2|5" gives "2" and "5".
std::vector<std::string> CsvData::getNestData(const std::string& cell) {
    return Vesk::Common::splitString(cell, "|");
}

// Turns line breaks inside cells back into the two characters "\n", the reverse of splitLines(),
// and puts no line break after the last row. init() compares this text with the file, so a change
// of format makes existing saved copies count as changed.
std::string CsvData::serialize() const {
    std::string out;
    auto append = [&out](const std::vector<std::string>& cells) {
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) out += ',';
            for (char c : cells[i]) {
                if (c == '\n') out += "\\n";
                else out += c;
            }
        }
    };
    append(keys);
    for (const auto& row : rows) {
        out += '\n';
        append(row);
    }
    return out;
}

bool CsvData::save() const { return saveTogether({this}); }

// Saves several tables in one call and returns true only if each due table was replaced. The
// pointers must not be null.
bool CsvData::saveTogether(const std::vector<const CsvData*>& tables) {
    auto& files = engine::FileUtils::getInstance();
    const std::string writable = files.getWritablePath();
    if (writable.empty()) {
        for (const CsvData* table : tables) engine::log("%s: no writable folder; not saved", table->fileName.c_str());
        // With nowhere to write, only an empty request counts as a success.
        return tables.empty();
    }
    std::vector<const CsvData*> due;
    std::vector<std::string> texts;
    for (const CsvData* table : tables) {
        std::error_code error;
        // An unchanged table is skipped only while its file exists; a deleted file is written
        // again. If the check itself fails, exists() gives false and the table is written.
        if (!table->changed && std::filesystem::exists(writable + table->fileName, error)) continue;
        due.push_back(table);
        texts.push_back(table->serialize());
    }
    std::vector<engine::FileUtils::Replacement> replacements;
    for (size_t i = 0; i < due.size(); ++i) {
        const std::string& text = texts[i];
        // The writer holds a reference into texts, so texts must not grow from here on and has to
        // outlive the replaceFiles() call. That is why the texts are all collected in the loop
        // before.
        replacements.push_back({writable + due[i]->fileName, [&text](const engine::FileUtils::PieceWriter& write) {
                                    return write(reinterpret_cast<const unsigned char*>(text.data()), text.size());
                                }});
    }
    const std::vector<bool> replaced = files.replaceFiles(replacements);
    bool allSaved = true;
    for (size_t i = 0; i < due.size(); ++i) {
        if (replaced[i]) {
            // Cleared only after a successful replacement, so a table that failed is tried again
            // at the next save.
            due[i]->changed = false;
        } else {
            engine::log("%s: could not be saved; the previous copy stays", replacements[i].fullPath.c_str());
            allSaved = false;
        }
    }
    return allSaved;
}
