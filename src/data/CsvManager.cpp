/*
 * Hands out one shared table per file name, loading through createCsvData on a miss, so changes
 * made through one pointer show in the others. Start-up clears leftovers and then runs fix, whose
 * table stays outside the cache.
 */
#include "data/CsvManager.h"

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/io/FileUtils.h"

namespace {
CsvManager* instance = nullptr;
}

CsvManager* CsvManager::getInstance() {
    if (!instance) instance = create();
    return instance;
}

void CsvManager::destroyInstance() {
    // Writes nothing: changes not yet saved are lost with the tables.
    if (instance) {
        instance->releaseRef();
        instance = nullptr;
    }
}

CsvManager* CsvManager::create() {
    auto* manager = new CsvManager();
    manager->init();
    return manager;
}

bool CsvManager::init() {
    // A save killed before its rename leaves its temporary beside the table: gone before the
    // first write of this run.
    const std::string writable = engine::FileUtils::getInstance().getWritablePath();
    if (!writable.empty()) {
        engine::FileUtils::getInstance().removeTemporaryFiles(
            writable, [](const std::string& file) { return file.ends_with(".csv"); });
    }
    fix();
    return true;
}

void CsvManager::fix() {
    engine::RefPtr<CsvData> hints(CsvData::create("Hint_Japanese.csv"));
    // RefPtr holds its own reference, so dropping the creation one lets the table go when this
    // returns.
    hints->releaseRef();
    hints->save();
}

CsvData* CsvManager::createCsvData(const std::string& fileName) {
    CsvData* table = CsvData::create(fileName);
    csvMap.insert(fileName, table);
    // The map's reference now keeps the table alive; the returned pointer is borrowed.
    table->releaseRef();
    return table;
}

CsvData* CsvManager::getCsvData(const std::string& fileName) {
    if (CsvData* cached = csvMap.at(fileName)) return cached;
    return createCsvData(fileName);
}

bool CsvManager::saveAll() {
    std::vector<const CsvData*> tables;
    // Borrowed pointers; the map keeps the tables alive during the save.
    for (const auto& entry : csvMap) tables.push_back(entry.second);
    return CsvData::saveTogether(tables);
}
