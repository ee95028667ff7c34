#pragma once
// The bar counter close-up of view 1. So far its creation and the class-level states of its bar
// puzzle; the counter itself (the waiter, the chair, the puzzle's buttons) comes with the chapter.

#include <vector>

#include "framework/ObjectLayer.h"

class Counter1 : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "Counter1.csb";
    static const std::vector<int> DEFAULT_BAR_LIST;
    // The states shown now; outlive the close-up and a new game.
    static std::vector<int> currentBarList;

    static Counter1* create();
    using ObjectLayer::init;
    bool init() override;

protected:
    Counter1() = default;
};
