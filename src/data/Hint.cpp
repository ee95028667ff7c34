/*
 * Each hint pairs a row id with a counted reference to its table, and all getters go through
 * getValue(), so they see the table's present cells. The one-argument factory picks the table from
 * SentenceManager's current key; a later language change does not move an existing hint to another
 * table.
 */
#include "data/Hint.h"

#include "data/Common.h"
#include "data/CsvConstants.h"
#include "data/CsvManager.h"
#include "data/SentenceManager.h"
#include "engine/base/Log.h"

std::string Hint::tableName(const std::string& languageKey) { return "Hint_" + languageKey + ".csv"; }

Hint* Hint::createWithId(const std::string& id) {
    std::string key = SentenceManager::getInstance()->getKey();
    if (key.empty()) {
        // No script chosen yet: there is no hint table to read, and none to create on the device.
        engine::log("Hint %s: no language key; it reads as a missing row", id.c_str());
        engine::RefPtr<CsvData> none(CsvData::create(tableName(key)));
        // Drops the creator's reference, leaving the RefPtr as owner until the hint's constructor
        // takes its own; the table then lives as long as the hint.
        none->releaseRef();
        return createWithId(id, none.get());
    }
    return createWithId(id, CsvManager::getInstance()->getCsvData(tableName(key)));
}

Hint* Hint::createWithId(const std::string& id, CsvData* table) {
    auto* hint = new Hint(id, table);
    hint->autoreleaseRef();
    return hint;
}

std::string Hint::getValue(const std::string& key) const { return csvData->getValue(id, key); }

int Hint::getHintId() const { return Vesk::Common::stoi(id); }

std::vector<std::string> Hint::getConditionIds() const {
    return CsvData::getNestData(getValue(CsvConstants::Keys::Hint::CONDITION_ID));
}

std::vector<std::string> Hint::getConditionKeys() const {
    return CsvData::getNestData(getValue(CsvConstants::Keys::Hint::CONDITION_KEY));
}

std::string Hint::getHintText() const { return getValue(CsvConstants::Keys::Hint::TEXT); }

// Only an exact "0" counts as closed, so a missing row reads as open.
bool Hint::isOpen() const { return getValue(CsvConstants::Keys::Hint::IS_OPEN) != "0"; }

void Hint::releaseHint() { csvData->setValue(id, CsvConstants::Keys::Hint::IS_OPEN, "1"); }
