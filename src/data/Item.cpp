/*
 * Binds an item id to the shared item table, so several Item objects for one id see each other's
 * changes at once.
 */
#include "data/Item.h"

#include "data/Common.h"
#include "data/CsvConstants.h"
#include "data/CsvManager.h"

Item* Item::createWithId(const std::string& id) {
    auto* item = new Item(id, CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM));
    item->autoreleaseRef();
    return item;
}

int Item::getItemId() const { return Vesk::Common::stoi(id); }

std::string Item::getValue(const std::string& key) const { return csvData->getValue(id, key); }

bool Item::isGet() const { return getValue(CsvConstants::Keys::Item::IS_GET) != "0"; }

bool Item::isUse() const { return getValue(CsvConstants::Keys::Item::IS_USE) != "0"; }

// Touches only the got flag; the used flag is separate, and nothing in this class sets either back
// to "0".
void Item::obtainItem() { csvData->setValue(id, CsvConstants::Keys::Item::IS_GET, "1"); }

void Item::use() { csvData->setValue(id, CsvConstants::Keys::Item::IS_USE, "1"); }
