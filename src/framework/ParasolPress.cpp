/*
 * Installs one touch listener that either runs `use` at touch-down or swaps two pictures for as
 * long as the touch lasts. The listener holds `open` and `pressed` as plain pointers, so both must
 * live as long as it can fire.
 */
#include "framework/ParasolPress.h"

#include "framework/SoundManager.h"

namespace ParasolPress {

void bind(engine::ui::Widget* parasol, engine::ui::Widget* open, engine::ui::Widget* pressed,
          std::function<bool()> canUse, std::function<void()> use) {
    parasol->addTouchEventListener([open, pressed, canUse, use](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        switch (type) {
            case engine::ui::Widget::TouchEventType::BEGAN:
                // Asked afresh at each touch-down, so the outcome follows the state at that
                // moment, not at binding.
                if (canUse()) {
                    use();
                    return;
                }
                open->setVisible(false);
                pressed->setVisible(true);
                SoundManager::getInstance()->soundEffect(SoundManager::fileName::CUSHION, CUSHION_VOLUME);
                return;
            case engine::ui::Widget::TouchEventType::ENDED:
            case engine::ui::Widget::TouchEventType::CANCELED:
                open->setVisible(true);
                pressed->setVisible(false);
                return;
            case engine::ui::Widget::TouchEventType::MOVED: return;
        }
    });
}

}  // namespace ParasolPress
