#include "data/CsvData.h"

#include "data/Common.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

CsvData* CsvData::create(const std::string& fileName) {
    auto* table = new CsvData();
    table->init(fileName);
    return table;
}

bool CsvData::init(const std::string& name) {
    fileName = name;
    auto& files = engine::FileUtils::getInstance();
    std::string writable = files.getWritablePath();
    std::string text;
    // Without a writable folder a relative name would be looked up among the resources.
    if (!writable.empty()) text = files.getStringFromFile(writable + fileName);
    if (!text.empty()) {
        engine::log("%s:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)", fileName.c_str());
    } else {
        std::string fullPath = files.fullPathForFilename(fileName);
        if (!fullPath.empty()) text = files.getStringFromFile(fullPath);
        engine::log("%s:デフォルトデータ", fileName.c_str());
    }
    for (const std::string& piece : Vesk::Common::splitString(text, "\n")) {
        std::string line = Vesk::Common::replaceString(piece, "\r", "");
        line = Vesk::Common::replaceString(line, "\\n", "\n");
        line = Vesk::Common::replaceString(line, "\r", "");
        lines.push_back(std::move(line));
    }
    setCsvData(lines);
    columnCount = static_cast<int>(keys.size());
    keyIndex.clear();
    for (int i = 0; i < columnCount; ++i) keyIndex.emplace(keys[static_cast<size_t>(i)], i);
    reportUnreadable();
    return true;
}

void CsvData::setCsvData(const std::vector<std::string>& csvLines) {
    keys.clear();
    rows.clear();
    if (csvLines.empty()) {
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

void CsvData::rebuildRowIndex() {
    rowIndex.clear();
    rowIndex.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) rowIndex.emplace(rows[i].front(), static_cast<int>(i));
}

std::vector<std::string> CsvData::subCsvLine(const std::string& line) {
    return Vesk::Common::splitString(line, ",");
}

std::string CsvData::makeCsvLine(const std::vector<std::string>& cells) {
    return Vesk::Common::joinStrings(cells, ",");
}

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

std::map<std::string, std::string> CsvData::getByID(const std::string& id) const {
    int index = getIndexByID(id);
    if (index < 0) {
        std::string message = "該当のIDが存在しません\ngetByID:" + id + "file :" + fileName;
        engine::log("%s", message.c_str());
        return {};
    }
    std::vector<std::string> usedKeys(keys.begin(), keys.begin() + columnCount);
    return setKeyValue(usedKeys, rows[static_cast<size_t>(index)]);
}

std::string CsvData::getValue(const std::string& id, const std::string& key) const {
    int index = getIndexByID(id);
    if (index < 0) {
        std::string message = "該当のIDが存在しません\ngetByID:" + id + "file :" + fileName;
        engine::log("%s", message.c_str());
        return "";
    }
    auto column = keyIndex.find(key);
    if (column == keyIndex.end()) return "";
    const auto& row = rows[static_cast<size_t>(index)];
    auto c = static_cast<size_t>(column->second);
    return c < row.size() ? row[c] : std::string();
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

void CsvData::setValue(const std::string& id, const std::string& key, const std::string& value) {
    int column = checkColumnNumber(key);
    int index = getIndexByID(id);
    if (column < 0 || index < 0) return;
    std::vector<std::string> copy = rows[static_cast<size_t>(index)];
    if (copy.size() <= static_cast<size_t>(column)) copy.resize(static_cast<size_t>(column) + 1);
    copy[static_cast<size_t>(column)] = value;
    setValue(id, copy);
}

void CsvData::setValue(const std::string& id, const std::vector<std::string>& row) {
    int index = getIndexByID(id);
    if (index < 0) return;
    // A row always has a first cell; an empty list would leave it without an id.
    std::vector<std::string> stored = row.empty() ? std::vector<std::string>{std::string()} : row;
    bool idChanged = stored.front() != id;
    rows[static_cast<size_t>(index)] = std::move(stored);
    if (idChanged) rebuildRowIndex();
}

std::vector<std::string> CsvData::getNestData(const std::string& cell) {
    return Vesk::Common::splitString(cell, "|");
}

std::string CsvData::serialize() const {
    std::string out;
    auto append = [&out](const std::vector<std::string>& cells) {
        out += Vesk::Common::replaceString(makeCsvLine(cells), "\n", "\\n");
    };
    append(keys);
    for (const auto& row : rows) {
        out += '\n';
        append(row);
    }
    return out;
}

bool CsvData::save() const {
    auto& files = engine::FileUtils::getInstance();
    std::string writable = files.getWritablePath();
    if (writable.empty()) {
        engine::log("%s: no writable folder; not saved", fileName.c_str());
        return false;
    }
    std::string path = writable + fileName;
    if (!files.writeStringToFile(serialize(), path)) {
        engine::log("%s: could not be saved; the previous copy stays", path.c_str());
        return false;
    }
    return true;
}
