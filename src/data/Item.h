#pragma once
// A handle on one row of the item table. It holds no value: every question reads the cached
// table afresh, every setter changes it in memory (the caller saves).
// Flags are true unless the cell is exactly "0", so a missing row reads as got and used.

#include <string>

#include "data/CsvData.h"
#include "engine/base/RefPtr.h"

class Item : public engine::Ref {
public:
    // Autoreleased.
    static Item* createWithId(const std::string& id);

    int getItemId() const;
    std::string getValue(const std::string& key) const;
    bool isGet() const;
    bool isUse() const;
    void obtainItem();
    void use();

private:
    Item(std::string itemId, CsvData* table) : id(std::move(itemId)), csvData(table) {}

    std::string id;
    engine::RefPtr<CsvData> csvData;
};
