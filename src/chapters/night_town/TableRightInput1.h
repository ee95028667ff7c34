#pragma once
// The right-hand restaurant table's lock (view 1): three bars of four pictures, all starting at
// the second; either of two answers opens it. Solved, it leaves under a black fade and the
// counter close-up comes up in its place, where the woman leaves the far table.

#include <vector>

#include "framework/BarLock.h"

class TableRightInput1 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "TableRightInput1.csb";
    static constexpr float BLOCK_TIME = 10.1f;
    static constexpr float COUNTER_DELAY = 0.1f;
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST2;
    // The states shown now; outlive the lock's layer.
    static std::vector<int> currentBarList;

    static TableRightInput1* create();
    using BarLock::init;
    bool init() override;
    // The third bar shown and the knife hidden, every time.
    void loadLayer() override;
    void mix() override {}
    bool canMix() override { return false; }

    engine::ui::Widget* knife = nullptr;

protected:
    TableRightInput1();
    bool isAnswer() const override;
    void endAction() override;
};
