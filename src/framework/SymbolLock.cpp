/*
 * Builds a lock whose buttons each cycle through a row of symbols. init checks the lists, binds
 * one button per row, then dresses, loads and shows the layer. A press advances the button's title
 * and tag and stores the title in the shared current list, which isAnswer compares with the
 * answer.
 */
#include "framework/SymbolLock.h"

#include "data/Common.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "framework/SoundManager.h"

bool SymbolLock::checkLists() const {
    const size_t rows = symbols.pattern->size();
    bool ok = rows > 0 && symbols.defaults->size() == rows && symbols.answer->size() == rows &&
              symbols.current->size() == rows;
    // setNextString takes the last index from the first row, so rows of unequal length must be
    // refused here.
    for (const auto& row : *symbols.pattern) ok = ok && !row.empty() && row.size() == symbols.pattern->front().size();
    if (!ok) engine::log("%s: its symbol table and lists do not agree in size; not built", className().c_str());
    return ok;
}

bool SymbolLock::init() {
    if (!initLock()) return false;
    if (!checkLists()) return false;
    // Names count from 1 and lists from 0: button "3" shows current->at(2).
    for (size_t i = 0; i < symbols.pattern->size(); ++i) {
        auto* button = findNode<engine::ui::Button>(front(), Vesk::Common::to_string(static_cast<int>(i + 1)),
                                                    form.layerName);
        if (!button) return false;
        button->setTitleText(symbols.current->at(i));
        setupButton(button);
        buttons.pushBack(button);
    }
    scheduleUpdate();
    // This family dresses its bars before it is drawn and shown.
    adjusumentBarSize(className());
    loadLayer();
    show();
    return true;
}

void SymbolLock::setupButton(engine::ui::Button* button) {
    int step = indexFromName(button, symbols.pattern->size());
    if (step < 0) return;
    const auto& row = symbols.pattern->at(static_cast<size_t>(step));
    const std::string& shown = symbols.current->at(static_cast<size_t>(step));
    // The loop runs on after a match, so a symbol held twice is tagged with its later place.
    for (size_t j = 0; j < row.size(); ++j)
        if (row[j] == shown) button->setTag(static_cast<int>(j));
    BaseLayer::setWidgetEvent(button, [this, button, step] { press(button, step); });
}

void SymbolLock::setNextString(engine::ui::Button* button, int step) {
    if (step < 0 || static_cast<size_t>(step) >= symbols.pattern->size()) {
        engine::log("%s: no row %d of %zu symbols; ignored", className().c_str(), step, symbols.pattern->size());
        return;
    }
    const auto& row = symbols.pattern->at(static_cast<size_t>(step));
    // Every row is as long as the first.
    const int last = static_cast<int>(symbols.pattern->front().size()) - 1;
    // With four symbols last is 3: tag 2 moves to 3, and tag 3 returns to 0.
    int tag = button->getTag();
    // A tag outside the row (a symbol the table does not hold) starts the row again.
    int next = (tag < 0 || tag >= last) ? 0 : tag + 1;
    button->setTag(next);
    button->setTitleText(row.at(static_cast<size_t>(next)));
}

void SymbolLock::press(engine::ui::Button* button, int step) {
    if (!acceptsPress()) return;
    pressed();
    setNextString(button, step);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, 1.0f);
    // Must follow setNextString, or the old symbol would be stored.
    symbols.current->at(static_cast<size_t>(step)) = button->getTitleText();
}
