/*
 * Holds the texts with which tables are opened and their cells addressed; the id key stands alone
 * and the other keys are grouped by subject.
 */
#pragma once
// Data file names and column keys of the progress tables.

struct CsvConstants {
    struct FileName {
        static constexpr const char* ITEM = "Item.csv";
        static constexpr const char* CONDITION = "Condition.csv";
        static constexpr const char* DANGO_PUZZLE = "DangoPuzzle.csv";
    };
    struct Keys {
        static constexpr const char* ID = "id";
        struct Item {
            static constexpr const char* IS_GET = "isGet";
            static constexpr const char* IS_USE = "isUse";
        };
        struct Condition {
            // Column lookup compares the exact text, so this spelling has to equal the header
            // cell. With a key that is not in the header, reads give an empty string and writes
            // are dropped.
            static constexpr const char* IS_COMPLATE = "isComplate";
        };
        struct Hint {
            static constexpr const char* TEXT = "text";
            static constexpr const char* CONDITION_ID = "conditionId";
            static constexpr const char* CONDITION_KEY = "conditionKey";
            static constexpr const char* IS_OPEN = "isOpen";
            static constexpr const char* FILENAME = "fileName";
        };
    };
};
