#pragma once
// The toolbox's bar lock (view 11): four buttons, each stepping through no picture and four
// pictures. It takes its answer only once the scissors (item 1056) have been used.

#include <vector>

#include "framework/BarLock.h"

class ToolboxInput11 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "ToolboxInput11.csb";
    static constexpr int PICTURES = 4;
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the lock's layer and a new game.
    static std::vector<int> currentBarList;

    static ToolboxInput11* create();

protected:
    ToolboxInput11();
    bool prerequisite() const override;
};
