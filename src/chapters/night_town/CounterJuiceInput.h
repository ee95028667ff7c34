#pragma once
// The view-1 juice-bar lock. Only its bar states are here so far: a new game resets them.

#include <vector>

class CounterJuiceInput {
public:
    static constexpr const char* LAYER_NAME = "CounterJuiceInput.csb";
    static const std::vector<int> DEFAULT_BAR_LIST;
    // The states shown now; outlive the lock's layer.
    static std::vector<int> currentBarList;
};
