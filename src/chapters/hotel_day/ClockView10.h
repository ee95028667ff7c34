#pragma once
// The view-10 clock. Only its battery places are here so far: a new game empties them.

#include <vector>

class ClockView10 {
public:
    static constexpr const char* LAYER_NAME = "ClockView10.csb";
    // Whether each of the two battery places is filled.
    static std::vector<bool> BatteryList;
};
