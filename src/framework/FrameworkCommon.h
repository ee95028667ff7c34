#pragma once
// Small things the framework, the app shell and the player interface all need, kept in one
// place instead of redefined per file: the design size, the overlays' phone raise, the Japanese
// check, the overlays' easing, the running play scene and the binding of a tap callback to a
// widget. Progress questions (a condition complete, an item used, the story cleared) live on
// ProgressManager, where src/data reaches them too.

#include <functional>

#include "engine/base/Size.h"
#include "engine/ui/Widget.h"

class GameScene;

namespace engine {
class ActionInterval;
}

class FrameworkCommon {
public:
    static constexpr float DESIGN_WIDTH = 640.0f;
    static constexpr float DESIGN_HEIGHT = 1385.0f;
    static engine::Size designSize() { return engine::Size(DESIGN_WIDTH, DESIGN_HEIGHT); }
    // How much higher than their scene files the overlays (menu, settings, hint views) and the
    // dialog's close button sit on a phone.
    static constexpr float OVERLAY_RAISE = 124.5f;
    static constexpr float EASE_RATE = 2.0f;

    // Whether the device reports Japanese: the overlays then show their ready-made pictures.
    static bool isJapanese();
    // The overlays' ease in and out (rate EASE_RATE) around an action.
    static engine::ActionInterval* easeInOut(engine::ActionInterval* action);

    // The running main layer when it is the play scene, otherwise null.
    static GameScene* runningGameScene();

    // Whether a binding falls silent while GameManager::isTouch is set.
    enum class TapBlock { HONOURED, IGNORED };

    // Replaces the widget's touch-event listener with one that runs the callback when a touch
    // ends on the widget (and, with TapBlock::HONOURED, while GameManager::isTouch is false).
    // A missing widget is logged under the owner's name. The callback is called only when set.
    static void setWidgetEvent(engine::ui::Widget* widget, std::function<void()> callback, const char* owner,
                               TapBlock block = TapBlock::HONOURED);

    FrameworkCommon() = delete;
};
