#pragma once
// The bar lock of the left chest's top drawer (view 26): four buttons, each stepping through
// states 1 to 4 (4 goes to 1; a start state 0 shows no picture until the first press). It takes
// its answer only once the binoculars (item 1158) have been picked up, and uses them up when solved.

#include <vector>

#include "framework/BarLock.h"

class BedDrawerLeftInputTop26 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "BedDrawerLeftInputTop26.csb";
    static constexpr int PICTURES = 4;
    static constexpr int WRAP_TO = 1;
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the lock's layer and a new game.
    static std::vector<int> currentBarList;

    static BedDrawerLeftInputTop26* create();

protected:
    BedDrawerLeftInputTop26();

    bool prerequisite() const override;
    void beforeCondition() override;
};
