#pragma once
// The symbol-pattern lock family: buttons "1" to "N" in the front view, button i stepping through
// row i - 1 of the lock's symbol table (its PATTERN). A button's title is the symbol it shows and
// its tag the symbol's place in the row; after the last symbol a press returns to the first. The
// lists are statics of each lock class (its PATTERN, DEFAULT_PASSWORDS, CORRECT_PASSWORDS and
// currentPassword), handed to this base: the symbols outlive the layer and return to the start
// only on a solve.

#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/ui/Button.h"
#include "framework/LockLayer.h"

class SymbolLock : public LockLayer {
public:
    using Pattern = std::vector<std::vector<std::string>>;

    struct Symbols {
        // One row per button; every row holds the same number of symbols.
        const Pattern* pattern;
        const std::vector<std::string>* defaults;
        const std::vector<std::string>* answer;
        std::vector<std::string>* current;
    };

    using LockLayer::init;
    bool init() override;
    // Tags the button with the place of its shown symbol in its row and binds its press.
    void setupButton(engine::ui::Button* button);
    // Steps the button to the next symbol of row `step`, the first after the last.
    void setNextString(engine::ui::Button* button, int step);

    // The buttons in row order, kept for the life of the layer.
    engine::Vector<engine::ui::Button*> buttons;

protected:
    SymbolLock(const Form& form, const Symbols& symbols) : LockLayer(form), symbols(symbols) {}

    void press(engine::ui::Button* button, int step);
    // Whether the lists agree in size with the table; logged when they do not.
    bool checkLists() const;

    bool isAnswer() const override { return *symbols.current == *symbols.answer; }
    void beforeCondition() override { *symbols.current = *symbols.defaults; }

    Symbols symbols;
};
