#pragma once
// The press-sequence lock of the cooler box (view 14): six keys; the last six presses equal to
// the answer solve it (2044) once the pizza cutter has cut the pizza (item 1072 used) and the
// pizza lift is in hand (item 1084 got), which the solve uses up.

#include <vector>

#include "framework/PressSequenceLock.h"

class CoolerBoxInput14 : public PressSequenceLock {
public:
    static constexpr const char* LAYER_NAME = "CoolerBoxInput14.csb";
    static constexpr int KEY_COUNT = 6;
    static constexpr float PRESS_SCALE = 1.1f;
    static constexpr float PRESS_STEP = 0.05f;
    static constexpr float KEY_OFF = 0.1f;
    static const std::vector<int> CORRECT_ARRAY;

    static CoolerBoxInput14* create();
    bool init() override;

protected:
    CoolerBoxInput14();
    void playPress(engine::ui::Widget* key) override;
    bool prerequisite() const override;
    void beforeCondition() override;
};
