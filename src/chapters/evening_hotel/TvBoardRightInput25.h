#pragma once
// The bar lock of the TV board's right drawer (view 25): four buttons, each stepping through
// states 0 to 4 (4 goes back to 0, which shows none of its pictures). It takes its answer only
// once the ice-cone lock of the evening town is solved (condition 2230).

#include <vector>

#include "framework/BarLock.h"

class TvBoardRightInput25 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "TvBoardRightInput25.csb";
    static constexpr int PICTURES = 4;
    static constexpr int WRAP_TO = 0;
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the lock's layer and a new game.
    static std::vector<int> currentBarList;

    static TvBoardRightInput25* create();

protected:
    TvBoardRightInput25();
    bool prerequisite() const override;
};
