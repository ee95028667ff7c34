#pragma once
// A handle on one row of a hint table: the table of the language current when it is made.
// The text is returned as stored ("#" for a comma, "%" or "％" for a paragraph break, a short
// number for another hint's text); the hint view applies those rules.

#include <string>
#include <vector>

#include "data/CsvData.h"
#include "engine/base/RefPtr.h"

class Hint : public engine::Ref {
public:
    // Autoreleased; bound to "Hint_" + language key + ".csv".
    static Hint* createWithId(const std::string& id);
    // Autoreleased; bound to the given table.
    static Hint* createWithId(const std::string& id, CsvData* table);
    // "Hint_<key>.csv".
    static std::string tableName(const std::string& languageKey);

    std::string getValue(const std::string& key) const;
    int getHintId() const;
    std::vector<std::string> getConditionIds() const;
    std::vector<std::string> getConditionKeys() const;
    std::string getHintText() const;
    bool isOpen() const;
    void releaseHint();

private:
    Hint(std::string hintId, CsvData* table) : id(std::move(hintId)), csvData(table) {}

    std::string id;
    engine::RefPtr<CsvData> csvData;
};
