#pragma once
// The bar lock family: a row of buttons "1" to "N" in the front view, each holding picture
// children "1" to "K". A button's tag is its state; a press steps it through the lock's cycle and
// stores it in the class's current list at the button's index. The lists are statics of each
// lock class (its DEFAULT_BAR_LIST, CORRECT_BAR_LIST and currentBarList), which the class hands
// to this base: the current states outlive the layer and return to the start only on a solve.

#include <vector>

#include "framework/LockLayer.h"

namespace engine::ui {
class Button;
}

class BarLock : public LockLayer {
public:
    // How a state shows: SINGLE shows picture s only, LEVEL shows pictures 1 to s.
    enum class Display { SINGLE, LEVEL };

    struct Bars {
        const std::vector<int>* defaults;
        const std::vector<int>* answer;
        std::vector<int>* current;
        // Pictures per button (K): the highest state.
        int pictures;
        // The state that follows K: 0 (the empty state comes back) or 1.
        int wrapTo;
        Display display;
        const char* pressSound;
    };

    using LockLayer::init;
    bool init() override;
    // Shows the button's state (its tag) and binds its press.
    void setupButton(engine::ui::Button* button);
    // The state that follows s.
    int nextState(int state) const;

protected:
    BarLock(const Spec& spec, const Bars& bars) : LockLayer(spec), bars(bars) {}

    // The bar buttons' tags from the current list and their presses, after initLock.
    bool setupBars();
    // Shows the pictures of the state on the button.
    void showState(engine::ui::Button* button, int state) const;
    void press(engine::ui::Button* button);

    bool isAnswer() const override { return *bars.current == *bars.answer; }
    void beforeCondition() override { *bars.current = *bars.defaults; }

    Bars bars;
};
