#pragma once
// The digit lock family: buttons "1" to "N" in the front view, each titled with its value; a
// press counts it up, the last value (9 unless the lock says otherwise) going to 0 (button "1"
// may go back to another value). The lists are statics of each lock class (its
// DEFAULT_PASSWORDS, CORRECT_PASSWORDS and currentPasswords), handed to this base: the digits
// outlive the layer and return to the start only on a solve.

#include <vector>

#include "framework/LockLayer.h"

namespace engine::ui {
class Button;
}

class DigitLock : public LockLayer {
public:
    static constexpr int LAST_DIGIT = 9;

    struct Digits {
        const std::vector<int>* defaults;
        const std::vector<int>* answer;
        std::vector<int>* current;
        // The highest value a button shows before it wraps to 0.
        int lastDigit = LAST_DIGIT;
        // The value button "1" shows after the last; every other button goes back to 0.
        int firstButtonWrap = 0;
    };

    using LockLayer::init;
    bool init() override;
    // Titles the button (tag i) with digit i - 1 of the current list and binds its press.
    void setupButton(engine::ui::Button* button);

protected:
    DigitLock(const Form& form, const Digits& digits) : LockLayer(form), digits(digits) {}

    void press(engine::ui::Button* button);
    // The list index of the button's tag; -1 (logged) when the tag names no digit.
    int indexOf(const engine::ui::Button* button) const;

    bool isAnswer() const override { return *digits.current == *digits.answer; }
    void beforeCondition() override { *digits.current = *digits.defaults; }

    Digits digits;
};
