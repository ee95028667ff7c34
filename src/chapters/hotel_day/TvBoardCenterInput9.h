#pragma once
// The lock of the centre cabinet of the TV board by day (view 9): two keys, the toaster's left
// slice and its right one; the last six presses equal to the toaster's pops solve it (2034) once
// the bread has been toasted (item 1046 used). The broken books show on it until the book is put back.

#include <vector>

#include "framework/PressSequenceLock.h"

class TvBoardCenterInput9 : public PressSequenceLock {
public:
    static constexpr const char* LAYER_NAME = "TvBoardCenterInput9.csb";
    static constexpr int KEY_COUNT = 2;
    static const std::vector<int> CORRECT_ARRAY;

    static TvBoardCenterInput9* create();
    ~TvBoardCenterInput9() override;
    bool init() override;
    void loadLayer() override;

protected:
    TvBoardCenterInput9();
    void playPress(engine::ui::Widget* key) override;
    bool prerequisite() const override;

private:
    engine::ui::Widget* book = nullptr;
};
