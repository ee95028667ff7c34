#pragma once
// The lock of the right cabinet of the TV board by day (view 9): three coloured keys, red, blue
// and yellow; the last six presses equal to the answer solve it (2036) once the book is back on
// the shelf (item 1045 used).

#include <vector>

#include "framework/PressSequenceLock.h"

class TvBoardRightInput9 : public PressSequenceLock {
public:
    static constexpr const char* LAYER_NAME = "TvBoardRightInput9.csb";
    static constexpr int KEY_COUNT = 3;
    static const std::vector<int> CORRECT_ARRAY;

    static TvBoardRightInput9* create();

protected:
    TvBoardRightInput9();
    void playPress(engine::ui::Widget* key) override;
    bool prerequisite() const override;
};
