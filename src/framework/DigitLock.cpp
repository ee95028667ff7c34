/*
 * Counts the digits of a lock up by taps. init finds one button per default digit and tags it with
 * its number; from then on indexOf turns that tag into an index of the shared current list, which
 * setupButton reads for the title and press writes back.
 */
#include "framework/DigitLock.h"

#include "data/Common.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "framework/SoundManager.h"

bool DigitLock::init() {
    if (!initLock()) return false;
    for (size_t i = 1; i <= digits.defaults->size(); ++i) {
        auto* button =
            findNode<engine::ui::Button>(front(), Vesk::Common::to_string(static_cast<int>(i)), form.layerName);
        if (!button) return false;
        // Set before setupButton, which reads the tag to pick the digit: button "3" shows
        // current[2].
        button->setTag(static_cast<int>(i));
        setupButton(button);
    }
    finishInit();
    return true;
}

int DigitLock::indexOf(const engine::ui::Button* button) const {
    int index = button->getTag() - 1;
    if (index < 0 || static_cast<size_t>(index) >= digits.current->size()) {
        engine::log("%s: a press on \"%s\" (tag %d), which names no digit of %zu; ignored", className().c_str(),
                    button->getName().c_str(), button->getTag(), digits.current->size());
        return -1;
    }
    return index;
}

void DigitLock::setupButton(engine::ui::Button* button) {
    int index = indexOf(button);
    if (index >= 0) button->setTitleText(Vesk::Common::to_string(digits.current->at(static_cast<size_t>(index))));
    BaseLayer::setWidgetEvent(button, [this, button] { press(button); });
}

void DigitLock::press(engine::ui::Button* button) {
    if (!acceptsPress()) return;
    int index = indexOf(button);
    if (index < 0) return;
    pressed();
    int digit = Vesk::Common::stoi(button->getTitleText());
    const int wrap = index == 0 ? digits.firstButtonWrap : 0;
    // With lastDigit 9, 8 becomes 9 and 9 becomes 0; with firstButtonWrap 1, button "1" goes from
    // 9 to 1 instead. A negative digit also restarts at the wrap value.
    int next = (digit >= digits.lastDigit || digit < 0) ? wrap : digit + 1;
    button->setTitleText(Vesk::Common::to_string(next));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, 1.0f);
    digits.current->at(static_cast<size_t>(index)) = Vesk::Common::stoi(button->getTitleText());
}
