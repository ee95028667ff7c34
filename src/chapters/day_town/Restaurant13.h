#pragma once
// The view-13 restaurant. Only the waiter's place is here so far: the hint rules read it and a
// new game resets it.

#include <string>

class Restaurant13 {
public:
    static constexpr const char* LAYER_NAME = "Restaurant13.csb";
    // "Center" or "Counter"; kept in memory only.
    static std::string WaiterPosition;
};
