#pragma once
// The buried toolbox's bar lock (view 17): three buttons, each stepping through no picture and
// three pictures. It takes its answer only once the broken surfboard (item 1093) is used.

#include <vector>

#include "framework/BarLock.h"

class ToolboxSandInput17 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "ToolboxSandInput17.csb";
    static constexpr int PICTURES = 3;
    // The state after the third: the empty one.
    static constexpr int WRAP_TO = 0;
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the lock's layer and a new game.
    static std::vector<int> currentBarList;

    static ToolboxSandInput17* create();

protected:
    ToolboxSandInput17();
    bool prerequisite() const override;
};
