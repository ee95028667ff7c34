#pragma once
// A saved copy of a table checked against its default copy (the resource table of the same
// name) before the game reads it, so that damage never reads as progress: a flag reads true
// unless its cell is "0", so a cut row, a lost cell or a garbled header would otherwise read as
// got, used or complete.
//
// The saved copy is intact when it has the default's header, the default's rows (by id, in the
// default's order, followed by the rows play adds where the table takes them) each with the
// header's number of cells, and every cell valid for its column: a progress flag "0" or "1", any
// other cell the default's text or well-formed text (UTF-8 without control characters; a hint's
// condition lists numbers and keys). An intact copy is used as it is, so what it says wins over
// the default, text included.
//
// A damaged copy is repaired from the default: the default's header and rows, and for each row
// of the saved copy that parses (its id known, its cells where a header puts them) its valid
// cells; every other row and cell is the default's, that is, not done. A header of the default's
// keys in another order puts the cells by name; any other header that is not the default's was
// damaged, so a row of the default's number of cells is read in the default's places (as save()
// wrote it) and one of the saved header's number by name. Rows the default lacks are dropped,
// except the rows play adds (numbered past the default's last).

#include <string>
#include <vector>

class CsvRepair {
public:
    using Row = std::vector<std::string>;
    struct Table {
        std::vector<std::string> keys;
        std::vector<Row> rows;
    };

    // What a table's columns hold, by file name.
    struct Form {
        // The progress columns: "0" or "1".
        std::vector<std::string> flags;
        // Play appends rows numbered past the default's last (the dango levels past 300).
        bool takesNewRows = false;
        // A hint table: "conditionId" is a "|" list of numbers, "conditionKey" a list at least as
        // long of "isGet", "isUse", "isComplate" or "isOpen".
        bool hintLists = false;
    };
    static Form formOf(const std::string& fileName);

    struct Result {
        bool damaged = false;
        // The table to use when damaged.
        Table repaired;
        // What was wrong, for the log: "12 rows missing, 1 row cut or garbled (line 114)".
        std::string findings;
        // Default rows that took their cells from the saved copy, of all default rows.
        int rowsKept = 0;
        int rowsTotal = 0;
    };
    static Result check(const std::string& fileName, const Table& saved, const Table& defaults);
};
