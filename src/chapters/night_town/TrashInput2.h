#pragma once
// The trash bin's lock (view 2): three bars of three pictures; it opens only after the cow
// has been fed (condition 2096).

#include <vector>

#include "framework/BarLock.h"

class TrashInput2 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "TrashInput2.csb";
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the lock's layer.
    static std::vector<int> currentBarList;

    static TrashInput2* create();

protected:
    bool prerequisite() const override;
protected:
    TrashInput2();
};
