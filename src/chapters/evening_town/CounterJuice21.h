#pragma once
// The view-21 juice-bar lock. Only its bar states are here so far: a new game resets them.

#include <vector>

class CounterJuice21 {
public:
    static constexpr const char* LAYER_NAME = "CounterJuice21.csb";
    static const std::vector<int> DEFAULT_BAR_LIST;
    // The states shown now; outlive the lock's layer.
    static std::vector<int> currentBarList;
};
