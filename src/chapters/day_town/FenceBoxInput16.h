#pragma once
// The fence box's bar lock (view 16): four buttons, each stepping through twelve pictures and
// back to the first. It takes its answer only once the bus has left the stop (condition 2115).

#include <vector>

#include "framework/BarLock.h"

class FenceBoxInput16 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "FenceBoxInput16.csb";
    static constexpr int PICTURES = 12;
    // The state after the twelfth.
    static constexpr int WRAP_TO = 1;
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the lock's layer and a new game.
    static std::vector<int> currentBarList;

    static FenceBoxInput16* create();

protected:
    FenceBoxInput16();
    bool prerequisite() const override;
};
