#include "data/CsvRepair.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "data/Common.h"
#include "data/CsvConstants.h"

namespace {

using Keys = CsvConstants::Keys;

enum class Role { ID, FLAG, CONDITION_IDS, CONDITION_KEYS, TEXT };

bool isFlag(const std::string& cell) { return cell == "0" || cell == "1"; }

// A plain decimal number of at most nine digits (so that it fits an int).
bool isNumber(const std::string& text) {
    return !text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string::npos;
}

// UTF-8 without control characters but the line feeds and tabs a text may hold: what garbled
// bytes almost never are.
bool isText(const std::string& cell) {
    size_t i = 0;
    while (i < cell.size()) {
        const auto lead = static_cast<unsigned char>(cell[i]);
        if (lead < 0x80) {
            if ((lead < 0x20 && lead != '\n' && lead != '\t') || lead == 0x7f) return false;
            ++i;
            continue;
        }
        size_t length = 0;
        unsigned long point = 0;
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
            point = lead & 0x1fu;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            point = lead & 0x0fu;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            point = lead & 0x07u;
        } else {
            return false;
        }
        if (i + length > cell.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(cell[i + k]);
            if ((next & 0xc0u) != 0x80u) return false;
            point = (point << 6) | (next & 0x3fu);
        }
        const unsigned long smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (point < smallest || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return false;
        i += length;
    }
    return true;
}

bool isConditionKey(const std::string& key) {
    return key == Keys::Item::IS_GET || key == Keys::Item::IS_USE || key == Keys::Condition::IS_COMPLATE ||
           key == Keys::Hint::IS_OPEN;
}

bool isValid(Role role, const std::string& cell) {
    switch (role) {
        case Role::ID: return true;
        case Role::FLAG: return isFlag(cell);
        case Role::CONDITION_IDS: {
            const auto ids = Vesk::Common::splitString(cell, "|");
            return std::all_of(ids.begin(), ids.end(), isNumber);
        }
        case Role::CONDITION_KEYS: {
            const auto keys = Vesk::Common::splitString(cell, "|");
            return std::all_of(keys.begin(), keys.end(), isConditionKey);
        }
        case Role::TEXT: return isText(cell);
    }
    return false;
}

// "1 row", "3 rows".
std::string count(size_t n, const char* what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

// One kind of damage: how often, and the first file line it was seen on (0: no line).
struct Finding {
    size_t times = 0;
    size_t firstLine = 0;
    void at(size_t line) {
        if (times++ == 0) firstLine = line;
    }
    std::string said(const char* what, const char* how) const {
        std::string text = count(times, what) + " " + how;
        if (firstLine > 0) text += " (first at line " + std::to_string(firstLine) + ")";
        return text;
    }
};

}  // namespace

CsvRepair::Form CsvRepair::formOf(const std::string& fileName) {
    if (fileName == CsvConstants::FileName::ITEM) return {{Keys::Item::IS_GET, Keys::Item::IS_USE}};
    if (fileName == CsvConstants::FileName::CONDITION) return {{Keys::Condition::IS_COMPLATE}};
    if (fileName == CsvConstants::FileName::DANGO_PUZZLE) return {{"clear", "hint"}, true};
    if (fileName.starts_with("Hint_") && fileName.ends_with(".csv")) return {{Keys::Hint::IS_OPEN}, false, true};
    return {};
}

CsvRepair::Result CsvRepair::check(const std::string& fileName, const Table& saved, const Table& defaults) {
    const Form form = formOf(fileName);
    const std::vector<std::string>& keys = defaults.keys;
    // Line feeds after the last line are a matter of form: they give rows of one empty cell.
    auto endOfRows = [](const std::vector<Row>& rows) {
        size_t end = rows.size();
        while (end > 0 && rows[end - 1] == Row{""}) --end;
        return end;
    };
    const size_t savedRows = endOfRows(saved.rows);
    const size_t defaultRows = endOfRows(defaults.rows);
    Result result;
    result.rowsTotal = static_cast<int>(defaultRows);
    result.repaired.keys = keys;

    // What each of the default's columns holds, and two ways to find it in a saved row: by the
    // name in the saved header (-1: not there), or in its own place.
    const bool headerDiffers = saved.keys != keys;
    std::vector<int> byName(keys.size(), -1);
    std::vector<int> inPlace(keys.size());
    std::vector<Role> roles(keys.size(), Role::TEXT);
    for (size_t c = 0; c < keys.size(); ++c) {
        inPlace[c] = static_cast<int>(c);
        if (c == 0) {
            // The first cell is the id, whatever the header calls it.
            byName[c] = 0;
            roles[c] = Role::ID;
            continue;
        }
        const auto found = std::find(saved.keys.begin() + std::min<size_t>(1, saved.keys.size()), saved.keys.end(), keys[c]);
        if (found != saved.keys.end()) byName[c] = static_cast<int>(found - saved.keys.begin());
        if (std::find(form.flags.begin(), form.flags.end(), keys[c]) != form.flags.end()) roles[c] = Role::FLAG;
        if (form.hintLists && keys[c] == Keys::Hint::CONDITION_ID) roles[c] = Role::CONDITION_IDS;
        if (form.hintLists && keys[c] == Keys::Hint::CONDITION_KEY) roles[c] = Role::CONDITION_KEYS;
    }
    // A header of the default's keys in another order says where each cell is. Any other header
    // that is not the default's was damaged: a row of the default's shape is then read in the
    // default's places (save() wrote it so), a row of the saved header's shape by name.
    std::vector<std::string> sortedSaved = saved.keys;
    std::vector<std::string> sortedDefault = keys;
    std::sort(sortedSaved.begin(), sortedSaved.end());
    std::sort(sortedDefault.begin(), sortedDefault.end());
    const bool reordered = headerDiffers && sortedSaved == sortedDefault;
    auto columnsOf = [&](const Row& row) -> const std::vector<int>* {
        if (!headerDiffers) return row.size() == keys.size() ? &inPlace : nullptr;
        if (!reordered && row.size() == keys.size()) return &inPlace;
        return row.size() == saved.keys.size() ? &byName : nullptr;
    };

    // The default's rows of each id, so that the k-th saved row of an id answers for the k-th
    // default row of that id; the highest numbered id, past which play may add rows.
    std::unordered_map<std::string, std::vector<size_t>> defaultRowsOf;
    long lastNumber = -1;
    for (size_t d = 0; d < defaultRows; ++d) {
        const std::string& id = defaults.rows[d].front();
        defaultRowsOf[id].push_back(d);
        if (isNumber(id)) lastNumber = std::max<long>(lastNumber, Vesk::Common::stoi(id));
    }

    Finding garbled;
    Finding unknown;
    Finding badCells;
    bool outOfOrder = false;
    std::vector<long> savedRowOf(defaultRows, -1);
    std::vector<const std::vector<int>*> columnsOfRow(defaultRows, nullptr);
    std::vector<bool> seenGarbled(defaultRows, false);
    std::unordered_map<std::string, size_t> occurrences;
    std::unordered_set<std::string> addedIds;
    std::vector<Row> added;
    long lastDefaultRow = -1;
    for (size_t s = 0; s < savedRows; ++s) {
        const Row& row = saved.rows[s];
        const size_t line = s + 2;
        const std::string& id = row.front();
        const auto known = defaultRowsOf.find(id);
        const size_t occurrence = occurrences[id]++;
        if (known != defaultRowsOf.end() && occurrence < known->second.size()) {
            const size_t d = known->second[occurrence];
            const std::vector<int>* columns = columnsOf(row);
            if (!columns && row != defaults.rows[d]) {
                garbled.at(line);
                seenGarbled[d] = true;
                continue;
            }
            if (static_cast<long>(d) < lastDefaultRow || !added.empty()) outOfOrder = true;
            lastDefaultRow = std::max(lastDefaultRow, static_cast<long>(d));
            savedRowOf[d] = static_cast<long>(s);
            columnsOfRow[d] = columns ? columns : &inPlace;
            continue;
        }
        if (form.takesNewRows && isNumber(id) && Vesk::Common::stoi(id) > lastNumber && !addedIds.contains(id)) {
            // A row play added: kept only when every cell is there and valid, as there is no
            // default to take a cell from.
            const std::vector<int>* columns = columnsOf(row);
            Row cells(keys.size());
            bool whole = columns != nullptr;
            for (size_t c = 0; whole && c < keys.size(); ++c) {
                const int at = (*columns)[c];
                whole = at >= 0 && isValid(roles[c], row[static_cast<size_t>(at)]);
                if (whole) cells[c] = row[static_cast<size_t>(at)];
            }
            if (whole) {
                addedIds.insert(id);
                added.push_back(std::move(cells));
            } else {
                garbled.at(line);
            }
            continue;
        }
        unknown.at(line);
    }

    Finding missing;
    int columnIds = -1;
    int columnKeys = -1;
    for (size_t c = 0; c < keys.size(); ++c) {
        if (roles[c] == Role::CONDITION_IDS) columnIds = static_cast<int>(c);
        if (roles[c] == Role::CONDITION_KEYS) columnKeys = static_cast<int>(c);
    }
    for (size_t d = 0; d < defaultRows; ++d) {
        const Row& defaultRow = defaults.rows[d];
        if (savedRowOf[d] < 0) {
            if (!seenGarbled[d]) missing.at(0);
            result.repaired.rows.push_back(defaultRow);
            continue;
        }
        ++result.rowsKept;
        const Row& row = saved.rows[static_cast<size_t>(savedRowOf[d])];
        if (!headerDiffers && row == defaultRow) {
            result.repaired.rows.push_back(row);
            continue;
        }
        const size_t line = static_cast<size_t>(savedRowOf[d]) + 2;
        const std::vector<int>& columns = *columnsOfRow[d];
        Row cells(keys.size());
        bool cellsRepaired = false;
        for (size_t c = 0; c < keys.size(); ++c) {
            const std::string fallback = c < defaultRow.size() ? defaultRow[c] : std::string();
            const auto at = static_cast<size_t>(columns[c]);
            if (columns[c] < 0 || at >= row.size()) {
                cells[c] = fallback;
            } else if (row[at] == fallback || isValid(roles[c], row[at])) {
                cells[c] = row[at];
            } else {
                cells[c] = fallback;
                cellsRepaired = true;
            }
        }
        // A hint's keys pair with its numbers: a list of keys shorter than the numbers is no pair.
        if (columnIds >= 0 && columnKeys >= 0) {
            const auto ids = static_cast<size_t>(columnIds);
            const auto pairs = static_cast<size_t>(columnKeys);
            if (Vesk::Common::splitString(cells[pairs], "|").size() < Vesk::Common::splitString(cells[ids], "|").size()) {
                cells[ids] = ids < defaultRow.size() ? defaultRow[ids] : std::string();
                cells[pairs] = pairs < defaultRow.size() ? defaultRow[pairs] : std::string();
                cellsRepaired = true;
            }
        }
        if (cellsRepaired) badCells.at(line);
        result.repaired.rows.push_back(std::move(cells));
    }
    for (Row& row : added) result.repaired.rows.push_back(std::move(row));

    std::vector<std::string> said;
    if (headerDiffers) said.push_back("the header is not the default's");
    if (missing.times > 0) said.push_back(count(missing.times, "row") + " missing");
    if (garbled.times > 0) said.push_back(garbled.said("row", "cut or garbled"));
    if (badCells.times > 0) said.push_back(badCells.said("row", "with cells not valid"));
    if (unknown.times > 0) said.push_back(unknown.said("row", "the default does not have"));
    if (outOfOrder) said.push_back("rows out of order");
    result.damaged = !said.empty();
    result.findings = Vesk::Common::joinStrings(said, ", ");
    return result;
}
