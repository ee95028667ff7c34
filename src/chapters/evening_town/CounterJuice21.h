#pragma once
// The juice machine on the evening restaurant's counter (view 21): four bars, each filling a
// glass to a level of three. It takes its answer only once the bus has left (condition 2232);
// solved (condition 2224) it keeps the entered levels, shows the answer at every later opening
// and ignores presses. Its bar states are the one evening lock state a new game resets.

#include <vector>

#include "framework/BarLock.h"

class CounterJuice21 : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "CounterJuice21.csb";
    static constexpr float SOLVE_BLOCK = 2.2f;
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the lock's layer.
    static std::vector<int> currentBarList;

    static CounterJuice21* create();
    using BarLock::init;
    bool init() override;

protected:
    CounterJuice21();
    bool prerequisite() const override;
    // The bars keep the answer.
    void beforeCondition() override {}
};
