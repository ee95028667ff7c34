#pragma once
// The parked tuk-tuk's three buttons (view 1): the last five presses equal to the answer start it,
// once the balloons of view 2 are popped (condition 2097); it drives off under a black fade,
// taking the lock and the tuk-tuk close-up with it.

#include <vector>

#include "framework/PressSequenceLock.h"

class TuktukInput1 : public PressSequenceLock {
public:
    static constexpr const char* LAYER_NAME = "TuktukInput1.csb";
    static constexpr int KEY_COUNT = 3;
    static constexpr float BLOCK_TIME = 4.0f;
    static const std::vector<int> CORRECT_ARRAY;

    static TuktukInput1* create();

protected:
    TuktukInput1();
    void playPress(engine::ui::Widget* key) override;
    bool prerequisite() const override;
    void endAction() override;
};
