#pragma once
// A handle on one row of the condition table; reads and writes go to the cached table.
// A missing row reads as complete.

#include <string>

#include "data/CsvData.h"
#include "engine/base/RefPtr.h"

class Condition : public engine::Ref {
public:
    // Autoreleased.
    static Condition* createWithId(const std::string& id);

    std::string getValue(const std::string& key) const;
    bool isComplate() const;
    void complate();
    void reset();

private:
    Condition(std::string conditionId, CsvData* table) : id(std::move(conditionId)), csvData(table) {}

    std::string id;
    engine::RefPtr<CsvData> csvData;
};
