/*
 * Reads and writes one row's completion flag by id in the shared table, so handles with the same
 * id see each other's changes.
 */
#include "data/Condition.h"

#include "data/CsvConstants.h"
#include "data/CsvManager.h"

Condition* Condition::createWithId(const std::string& id) {
    auto* condition = new Condition(id, CsvManager::getInstance()->getCsvData(CsvConstants::FileName::CONDITION));
    // A caller that keeps the handle must retain it.
    condition->autoreleaseRef();
    return condition;
}

std::string Condition::getValue(const std::string& key) const { return csvData->getValue(id, key); }

// Any text but "0" counts as complete, an empty one too.
bool Condition::isComplate() const { return getValue(CsvConstants::Keys::Condition::IS_COMPLATE) != "0"; }

void Condition::complate() { csvData->setValue(id, CsvConstants::Keys::Condition::IS_COMPLATE, "1"); }

void Condition::reset() { csvData->setValue(id, CsvConstants::Keys::Condition::IS_COMPLATE, "0"); }
