#pragma once
// The bar counter close-up of view 1. So far its creation and the class-level states and answer of
// its bar puzzle; the counter itself (the waiter, the chair, the puzzle's buttons) comes with the
// chapter. Its puzzle is a BarLock: three buttons of two pictures shown as a level, cycle
// 0, 1, 2, press sound CHAIR; solved, the man fades in and the close-up stays.

#include <vector>

#include "framework/ObjectLayer.h"

class Counter1 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Counter1.csb";
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the close-up and a new game.
    static std::vector<int> currentBarList;

    static Counter1* create();
    using ObjectLayer::init;
    bool init() override;

protected:
    Counter1() = default;
};
