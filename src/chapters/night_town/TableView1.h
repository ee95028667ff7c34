#pragma once
// The view-1 restaurant table close-up. Only the waiter's place is here so far: the hint rules
// read it and a new game resets it.

#include <string>

class TableView1 {
public:
    static constexpr const char* LAYER_NAME = "TableView1.csb";
    // "Center", "Over" or "Counter"; kept in memory only.
    static std::string WaiterPosition;
};
