#pragma once
// The yellow suitcase of the map close-up (view 1): four bars of three pictures; it opens only
// once the juice lock is solved (2007) and a bell has sent the waiter away (2086).

#include <vector>

#include "framework/BarLock.h"

class SuitcaseYellowInput1 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "SuitcaseYellowInput1.csb";
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the lock's layer.
    static std::vector<int> currentBarList;

    static SuitcaseYellowInput1* create();

protected:
    bool prerequisite() const override;
protected:
    SuitcaseYellowInput1();
};
