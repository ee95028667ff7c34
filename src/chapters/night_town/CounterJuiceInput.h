#pragma once
// The juice dispenser of the counter (view 1): four bars, each filling a glass to a level of three.
// It opens only once the target has been hit (condition 2095); solved, it uses up the rifle,
// keeps its bars at the answer and fades two straws in instead of closing. Its bar states are the
// one lock state a new game resets.

#include <vector>

#include "framework/BarLock.h"

class CounterJuiceInput : public BarLock {
public:
    static constexpr const char* LAYER_NAME = "CounterJuiceInput.csb";
    static constexpr float STRAW_FADE = 1.0f;
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    // The states shown now; outlive the lock's layer.
    static std::vector<int> currentBarList;

    static CounterJuiceInput* create();
    ~CounterJuiceInput() override;
    using BarLock::init;
    bool init() override;

    engine::ui::Widget* straw = nullptr;
    engine::ui::Widget* straw2 = nullptr;

protected:
    CounterJuiceInput();
    bool prerequisite() const override;
    // The rifle is used up; the bars keep the answer.
    void beforeCondition() override;
    // The straws fade in; the lock stays.
    void endAction() override;
};
