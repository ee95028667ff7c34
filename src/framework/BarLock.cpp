/*
 * Runs a row of buttons that each step through a cycle of pictures and together form the lock's
 * entry. Setup copies the stored states into the button tags, shows the matching pictures and
 * binds the presses. From then on a press reads the tag, moves it on and writes the result to both
 * the tag and the current list, so the two must change together. isAnswer compares that list with
 * the answer.
 */
#include "framework/BarLock.h"

#include "data/Common.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "framework/SoundManager.h"

bool BarLock::init() {
    if (!initLock()) return false;
    if (!setupBars()) return false;
    finishInit();
    return true;
}

bool BarLock::setupBars() { return setupBars(*bars.current); }

bool BarLock::setupBars(const std::vector<int>& shown) {
    // The default list sets the number of buttons; the shown list must be at least as long, since
    // at() throws past its end.
    for (size_t i = 0; i < bars.defaults->size(); ++i) {
        auto* button = findNode<engine::ui::Button>(
            front(), layout.buttonPrefix + Vesk::Common::to_string(static_cast<int>(i + 1)), form.layerName);
        if (!button) return false;
        // The tag must be set before setupButton, which draws the pictures from it.
        button->setTag(shown.at(i));
        if (!setupButton(button)) return false;
    }
    return true;
}

// With 3 pictures and wrapTo 0 the cycle is 0, 1, 2, 3, 0; with wrapTo 1 it is 1, 2, 3, 1 and the
// empty state does not come back.
int BarLock::nextState(int state) const { return state >= bars.pictures ? bars.wrapTo : state + 1; }

std::string BarLock::numberOf(const engine::ui::Button* button) const {
    std::string number = button->getName();
    if (number.compare(0, layout.buttonPrefix.size(), layout.buttonPrefix) == 0)
        number.erase(0, layout.buttonPrefix.size());
    return number;
}

engine::Node* BarLock::picturesOf(engine::ui::Button* button) const {
    if (!layout.displayBeside) return button;
    return findNode<engine::Node>(front(), numberOf(button), form.layerName);
}

int BarLock::entryIndex(engine::ui::Button* button, engine::Node* pictures) const {
    if (layout.displayBeside) return indexFromName(pictures, bars.current->size());
    return indexFromNumber(numberOf(button), button->getName(), bars.current->size());
}

void BarLock::showState(engine::Node* pictures, int state) const {
    // State 2 of 3 shows picture 2 alone in SINGLE, 1 and 2 in LEVEL; state 0 hides them all. With
    // pictureBase 1 the children looked up are "0" to "2". A picture that is absent is skipped.
    for (int k = 1; k <= bars.pictures; ++k) {
        engine::Node* picture = pictures->getChildByName(Vesk::Common::to_string(k - layout.pictureBase));
        if (!picture) continue;
        picture->setVisible(bars.display == Display::SINGLE ? k == state : k <= state);
    }
}

bool BarLock::setupButton(engine::ui::Button* button) {
    engine::Node* pictures = picturesOf(button);
    if (!pictures) return false;
    showState(pictures, button->getTag());
    // The pictures node is looked up once and kept by the callback, so it must live as long as the
    // button. The press goes through the virtual method, so an override takes effect.
    BaseLayer::setWidgetEvent(button, [this, button, pictures] { press(button, pictures); });
    return true;
}

void BarLock::press(engine::ui::Button* button, engine::Node* pictures) {
    if (!acceptsPress()) return;
    // Checked before pressed(), so a button without an entry does not restart the idle time.
    if (entryIndex(button, pictures) < 0) return;
    pressed();
    step(button, pictures);
    SoundManager::getInstance()->soundEffect(bars.pressSound, 1.0f);
}

int BarLock::step(engine::ui::Button* button, engine::Node* pictures) {
    int index = entryIndex(button, pictures);
    // Tested here as well because step can be called without press; on -1 the pictures, tag and
    // list stay unchanged.
    if (index < 0) return -1;
    int state = nextState(button->getTag());
    showState(pictures, state);
    button->setTag(state);
    bars.current->at(static_cast<size_t>(index)) = state;
    return state;
}
