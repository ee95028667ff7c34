#pragma once
// The guitar case's bar lock (view 13): four bars, each stepping 1 to 4 and back to 1 (a bar
// starts at 0, no picture). It takes its answer only once the milk (item 1071) is in the coffee.

#include <vector>

#include "framework/BarLock.h"

class GuitarCaseInput13 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "GuitarCaseInput13.csb";
    static constexpr int PICTURES = 4;
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The bars set now; outlive the lock's layer and a new game.
    static std::vector<int> currentBarList;

    static GuitarCaseInput13* create();

protected:
    GuitarCaseInput13();
    bool prerequisite() const override;
};
