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

bool BarLock::setupBars() {
    for (size_t i = 0; i < bars.defaults->size(); ++i) {
        auto* button = findNode<engine::ui::Button>(front(), Vesk::Common::to_string(static_cast<int>(i + 1)),
                                                    spec.layerName);
        if (!button) return false;
        button->setTag(bars.current->at(i));
        setupButton(button);
    }
    return true;
}

int BarLock::nextState(int state) const { return state >= bars.pictures ? bars.wrapTo : state + 1; }

void BarLock::showState(engine::ui::Button* button, int state) const {
    for (int k = 1; k <= bars.pictures; ++k) {
        engine::Node* picture = button->getChildByName(Vesk::Common::to_string(k));
        if (!picture) continue;
        picture->setVisible(bars.display == Display::SINGLE ? k == state : k <= state);
    }
}

void BarLock::setupButton(engine::ui::Button* button) {
    showState(button, button->getTag());
    BaseLayer::setWidgetEvent(button, [this, button] { press(button); });
}

void BarLock::press(engine::ui::Button* button) {
    if (!acceptsPress()) return;
    int index = indexFromName(button, bars.current->size());
    if (index < 0) return;
    pressed();
    int state = nextState(button->getTag());
    showState(button, state);
    button->setTag(state);
    bars.current->at(static_cast<size_t>(index)) = state;
    SoundManager::getInstance()->soundEffect(bars.pressSound, 1.0f);
}
