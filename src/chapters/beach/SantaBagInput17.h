#pragma once
// Santa's bag's bar lock (view 17): four buttons, each stepping through no picture and four
// pictures. Its solve uses the binoculars (item 1105) up when the guitar case's lock (2080) is
// already solved, so that the binoculars leave the bar at the second of the two.

#include <vector>

#include "framework/BarLock.h"

class SantaBagInput17 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "SantaBagInput17.csb";
    static constexpr int PICTURES = 4;
    // The state after the fourth: the empty one.
    static constexpr int WRAP_TO = 0;
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the lock's layer and a new game.
    static std::vector<int> currentBarList;

    static SantaBagInput17* create();

protected:
    SantaBagInput17();
    void beforeCondition() override;
};
