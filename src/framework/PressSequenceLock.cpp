/*
 * Numbers the keys of a lock and records presses in `history`, a window of fixed length that
 * isAnswer() compares with the whole answer. init() gives each key its number as tag, and press()
 * relies on that tag for both the history and the flash picture.
 */
#include "framework/PressSequenceLock.h"

#include "data/Common.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/Widget.h"

bool PressSequenceLock::init() {
    if (!initLock()) return false;
    for (int n = 1; n <= keys.count; ++n) {
        std::string number = Vesk::Common::to_string(n);
        auto* key = findNode<engine::ui::Widget>(front(), keys.keyPrefix + number, form.layerName);
        if (!key) return false;
        if (keys.renameKeys) key->setName(number);
        key->setTag(n);
        setupButton(key);
    }
    finishInit();
    return true;
}

void PressSequenceLock::setupButton(engine::ui::Widget* key) {
    BaseLayer::setWidgetEvent(key, [this, key] { press(key); });
}

void PressSequenceLock::press(engine::ui::Widget* key) {
    if (!acceptsPress()) return;
    // A key in its flash is off; a second touch that reached it in the same frame is dropped.
    if (!key->isTouchEnabled()) return;
    if (key->getTag() < 1 || key->getTag() > keys.count) {
        engine::log("%s: a press on \"%s\" (tag %d), which is no key of %d; ignored", className().c_str(),
                    key->getName().c_str(), key->getTag(), keys.count);
        return;
    }
    pressed();
    playPress(key);
    // With an answer of three, pressing 3 and then 1 turns {0, 0, 0} into {0, 0, 3} and then {0,
    // 3, 1}. Tags start at 1, so a 0 marks a place not yet filled.
    if (!history.empty()) {
        for (size_t i = 0; i + 1 < history.size(); ++i) history[i] = history[i + 1];
        history.back() = key->getTag();
    }
    if (!keys.flashPrefix) return;
    key->setTouchEnabled(false);
    auto enable = engine::CallFunc::create([key] { key->setTouchEnabled(true); });
    engine::Node* flash = front()->getChildByName(keys.flashPrefix + Vesk::Common::to_string(key->getTag()));
    if (!flash) {
        engine::log("%s: key %d has no flash picture \"%s%d\"", className().c_str(), key->getTag(), keys.flashPrefix,
                    key->getTag());
        // The key was switched off above, and without a picture no action would switch it on
        // again.
        key->setTouchEnabled(true);
        return;
    }
    // `enable` comes last in the sequence, so the key takes touches again only after the fade-out.
    flash->runAction(engine::Sequence::create(engine::FadeIn::create(keys.flashIn),
                                              engine::DelayTime::create(keys.flashHold),
                                              engine::FadeOut::create(keys.flashOut), enable));
}
