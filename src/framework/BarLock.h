#pragma once
// The bar lock family: a row of buttons "1" to "N" in the front view, each holding picture
// children "1" to "K". A button's tag is its state; a press steps it through the lock's cycle and
// stores it in the class's current list at the button's index. The lists are statics of each
// lock class (its DEFAULT_BAR_LIST, CORRECT_BAR_LIST and currentBarList), which the class hands
// to this base: the current states outlive the layer and return to the start only on a solve.
// A lock whose pictures lie beside its buttons (a display "1" to "N" in the front view per button
// prefix + "1" to "N") hands a Layout as well.

#include <string>
#include <vector>

#include <utility>

#include "framework/LockLayer.h"
#include "framework/SoundManager.h"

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
        int wrapTo = 0;
        Display display = Display::SINGLE;
        const char* pressSound = SoundManager::fileName::VANITY_BTN;
    };

    // Where the buttons and their pictures are; the default is the plain row above.
    struct Layout {
        // The buttons are named this followed by "1" to "N".
        std::string buttonPrefix;
        // The pictures of a state lie in the front view's child named after the button's number,
        // not in the button; that display's name gives the entry's index.
        bool displayBeside = false;
        // State s shows the picture named s - pictureBase.
        int pictureBase = 0;
    };

    using LockLayer::init;
    bool init() override;
    // Shows the button's state (its tag) and binds its press; false (logged) when its display is
    // missing.
    bool setupButton(engine::ui::Button* button);
    // The state that follows s.
    int nextState(int state) const;

protected:
    BarLock(const Form& form, const Bars& bars) : LockLayer(form), bars(bars) {}
    BarLock(const Form& form, const Bars& bars, Layout layout)
        : LockLayer(form), bars(bars), layout(std::move(layout)) {}

    // The bar buttons' tags from the current list and their presses, after initLock.
    bool setupBars();
    // The same with the tags from another list (a solved lock that shows its answer).
    bool setupBars(const std::vector<int>& shown);
    // The node holding the button's pictures: the button or its display.
    virtual engine::Node* picturesOf(engine::ui::Button* button) const;
    // Shows the pictures of the state.
    virtual void showState(engine::Node* pictures, int state) const;
    // The entry of the button: the number of its display, else of its name after the prefix;
    // -1 (logged) when it names none.
    int entryIndex(engine::ui::Button* button, engine::Node* pictures) const;
    // The button's name without the layout's prefix.
    std::string numberOf(const engine::ui::Button* button) const;
    // A press on the button: ignored once solved or for a button that names no entry; else the
    // idle time starts again, the button steps and the press sound plays. A lock whose press does
    // more (buttons stepping together) overrides it.
    virtual void press(engine::ui::Button* button, engine::Node* pictures);
    // The button to its next state: its pictures, its tag and its entry; the new state, or -1
    // (logged) when the button names no entry.
    int step(engine::ui::Button* button, engine::Node* pictures);

    bool isAnswer() const override { return *bars.current == *bars.answer; }
    void beforeCondition() override { *bars.current = *bars.defaults; }

    Bars bars;
    Layout layout;
};
